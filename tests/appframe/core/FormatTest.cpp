/*
 * Compares text formatting with the C library's snprintf for doubles and ints, then pins down
 * where the two part: a German locale must not change the decimal point, and an unsuitable
 * argument must throw. The parsing tests separate three outcomes, a finite number, a number out of
 * range and no number. The closing test sends bytes and characters through the Windows-1252
 * conversions in both directions.
 */
#include "appframe/core/Format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "appframe/core/Characters.h"
#include "tests/support/Folders.h"

namespace appframe {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

template <class Number>
std::string Printf(const char* pattern, Number number) {
    // Holds the longest result used here: 1.7e308 with "%f" takes 309 digits, a point and six
    // decimals.
    char text[400];
    std::snprintf(text, sizeof text, pattern, number);
    return text;
}

TEST(Format, AgreesWithPrintf) {
    for (const char* pattern :
         {"%f", "%.2f", "%8.3f ", "%-8.1f|", "%+.0f", "% .1f", "%08.2f", "%g", "%.3g", "%.0g", "%e", "%lf"}) {
        for (const double value :
             {0.0, -0.001, 2.5, 0.125, -23.4, 1234567.0, 1e-5, 1.7e308, kInfinity, -kInfinity, kNaN}) {
            EXPECT_EQ(Format(pattern, value), Printf(pattern, value));
        }
    }
    for (const char* pattern : {"%d", "%4i", "%-4d|", "%04d", "%+d", "%.3d", "%d %%", "%06.3d", "%.0d|", "%+4.0d"}) {
        for (const int value : {0, 2, -17, 123456}) EXPECT_EQ(Format(pattern, value), Printf(pattern, value));
    }
}

TEST(Format, TakesSizesFromArgumentsAndCountsCharacters) {
    EXPECT_EQ(Format("V = %.*g kN", 4, 1234.56f), "V = 1235 kN");
    // Widths and precisions count characters, not bytes: "Fuß" has three characters but four bytes
    // in UTF-8, and gets two blanks to fill five places. The int 2 suits "%.1f" and prints as 2.0.
    EXPECT_EQ(Format("%5s|%-*s|%.3s|%c|%.1f", "Fuß", 3, std::string("ä"), "Größe", 'X', 2), "  Fuß|ä  |Grö|X|2.0");
}

TEST(Format, AnUnsuitableArgumentIsNeverPrinted) {
    EXPECT_THROW(Format("%s"), std::logic_error);
    EXPECT_THROW(Format("%d", 1.5), std::logic_error);
    EXPECT_THROW(Format("%f", "x"), std::logic_error);
    EXPECT_THROW(Format("100 %"), std::logic_error);
}

TEST(Format, KeepsTheDecimalPointInAGermanLocale) {
    const testsupport::TemporaryFolder locales;
    const std::string command = "localedef -i de_DE -f ISO-8859-1 '" + (locales / "de_DE").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // Needed only until setlocale has loaded the locale from this folder.
    setenv("LOCPATH", locales.Path().c_str(), 1);
    ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE"), nullptr);
    unsetenv("LOCPATH");

    // Proves that the locale is in force; otherwise the next two checks would pass without testing
    // anything.
    EXPECT_EQ(Printf("%.1f", 2.5), "2,5");
    EXPECT_EQ(Format("%.1f", 2.5), "2.5");
    EXPECT_EQ(ParseDecimal("2.5"), 2.5);
    // The locale belongs to the whole process, so tests that run later would print commas.
    std::setlocale(LC_NUMERIC, "C");
}

TEST(ParseDecimal, TakesPointOrCommaAndOnlyFiniteNumbers) {
    for (const char* text : {"2.5", "2,5", " +2,50 ", "25e-1"}) EXPECT_EQ(ParseDecimal(text), 2.5) << text;
    for (const char* text : {"", " ", "nan", "inf", "1e999", "1.000,5", "2 m", "+-2", "0x10", "-"}) {
        EXPECT_EQ(ParseDecimal(text), std::nullopt) << text;
    }
}

TEST(ReadDecimal, TellsANumberTooLargeOrTooSmallForADoubleFromNoNumber) {
    // The largest double is about 1.797e308, so 1,8e308 is just beyond it.
    for (const char* text : {"1e400", "-1e400", " +1,8e308 ", "1e-400", "1e99999999999999999999"}) {
        const DecimalReading reading = ReadDecimal(text);
        EXPECT_TRUE(reading.outOfRange) << text;
        EXPECT_EQ(reading.value, std::nullopt) << text;
    }
    for (const char* text : {"", "nan", "inf", "1e", "1e400 m", "e400"})
        EXPECT_FALSE(ReadDecimal(text).outOfRange) << text;
    EXPECT_EQ(ReadDecimal("1e308").value, 1e308);
    EXPECT_FALSE(ReadDecimal("1e308").outOfRange);
}

TEST(Characters, EveryByteSurvivesAndWhatTheCodePageLacksIsKnown) {
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte) bytes += static_cast<char>(byte);
    EXPECT_EQ(ToWindows1252(FromWindows1252(bytes)), bytes);
    EXPECT_EQ(FromWindows1252("\x80\x89\x9F\xFC"), "€‰Ÿü");

    EXPECT_TRUE(FitsWindows1252("Stütze – 3 ‰"));
    EXPECT_FALSE(FitsWindows1252("ψ"));
    // ψ is missing from the code page and the lone \xC3 is an unfinished UTF-8 sequence; each
    // becomes one question mark.
    EXPECT_EQ(ToWindows1252("aψ\xC3"), "a??");
}

}  // namespace
}  // namespace appframe
