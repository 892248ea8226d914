/*
 * Lays out stored column results byte by byte, in the current format and in the older minor
 * versions, reads them back and checks the fields, the bytes written again and the refusal of
 * damaged values. StoredResults builds the whole record and calls AppendBucklingDesign once per
 * location; ReadResults turns the bytes into a ZPLR_ModelErgebnisse. The moments and
 * eccentricities of a design carry different numbers, so a swapped pair shows in the comparisons.
 * Builders and expected values therefore have to be changed together.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "colapp/model/results/ZPLR_ModelErgebnisse.h"
#include "tests/colapp/model/results/DamagedResults.h"
#include "tests/support/StoredBytes.h"

namespace colapp {
namespace {

using namespace appframe;
using namespace testsupport;

constexpr int kAllFields = 4;  // the last minor version of the old format

// Mx = 110 comes before My = 220.
void AppendBucklingDesign(HandBuilt& bytes, int minor, float z) {
    bytes.Floats({z}).Words({7, 2}).Floats({-900});
    bytes.Floats({110}).Words({1}).Floats({11, 12, 13});
    // Later minor versions put their fields in the middle of the record, not at its end: ec from
    // 2, two more floats from 3, the creep note from 4. The conditions therefore have to stand
    // exactly where the field stands.
    if (minor >= 2) bytes.Floats({14});
    if (minor >= 4) bytes.Words({3});
    bytes.Words({0}).Floats({220}).Words({0}).Floats({21, 22, 23});
    if (minor >= 2) bytes.Floats({24});
    if (minor >= 4) bytes.Words({4});
    bytes.Words({1}).Floats({0.003f}).Words({2});
    if (minor >= 3) bytes.Floats({0.3f, 0.5f});
    bytes.Floats({25, 37.5f}).Words({0}).Floats({0}).Words({2});
}

// One point; the 20 arrays hold their own number, the designs their location in z.
Bytes StoredResults(bool current, int minor, std::int16_t note = 1) {
    HandBuilt bytes;
    bytes.Version(current ? 20 : 19, static_cast<std::uint8_t>(current ? 0 : minor)).Words({1, 1});
    // The current format has these three words in front. The old one has the same values behind
    // the designs, one word from minor version 1 and two more from 3.
    if (current) bytes.Words({0, 1, 0});
    bytes.Doubles({2.5});
    for (int array = 0; array < 20; ++array) bytes.Floats({static_cast<float>(array)}).Words({3, 0});
    // Four flags for eoX, then four for eoY: the first word reads back as minAtHead of eoX, the
    // seventh as maxAtHead of eoY.
    if (minor >= 4) bytes.Words({1, 0, 0, 0, 0, 0, 1, 0});
    for (float z : {0, 1, 2}) {
        bytes.Floats({z}).Words({5, 1}).Floats({-800, 10, 20, 0.002f}).Words({note});
        if (current) bytes.Words({0});
    }
    for (float z : {0, 1, 2}) {
        constexpr auto kFirstClass = static_cast<std::int16_t>(0x8001);
        // From minor version 4 each design is an object with a version of its own. The first names
        // its class, the next two refer back to it with 0x8001, the high bit and the class number
        // 1. Below 4 the designs follow each other without any tag.
        if (minor >= 4) (z == 0 ? bytes.NewClass("ZPLR_ModelBewehrungII") : bytes.Words({kFirstClass})).Version(20, 0);
        AppendBucklingDesign(bytes, minor, z);
    }
    if (!current && minor >= 1) bytes.Words({0});
    if (!current && minor >= 3) bytes.Words({1, 0});
    return bytes.Data();
}

ZPLR_ModelErgebnisse ReadResults(const Bytes& bytes) {
    return ReadStored<ZPLR_ModelErgebnisse>(bytes, RegisterResultClasses);
}

TEST(ModelResults, StoredFieldsKeepTheirOrderWithMxFirst) {
    const Bytes bytes = StoredResults(true, kAllFields);
    const ZPLR_ModelErgebnisse r = ReadResults(bytes);
    EXPECT_EQ(StoredBytesOf(r), bytes);

    float number = 0;
    // The list stands in stored order, so the arrays must hold 0 to 19 in turn. EXPECT_EQ
    // evaluates its arguments once, so number goes up by one per array.
    for (const ExtremeValues& array : {r.minN_I,  r.maxN_I,   r.minMx_I,  r.maxMx_I,  r.minMy_I,  r.maxMy_I, r.minN_II,
                                       r.maxN_II, r.minMx_II, r.maxMx_II, r.minMy_II, r.maxMy_II, r.minEoX,  r.maxEoX,
                                       r.minE2X,  r.maxE2X,   r.minEoY,   r.maxEoY,   r.minE2Y,   r.maxE2Y}) {
        EXPECT_EQ(array, (ExtremeValues{{number++, 3, 0}}));
    }
    EXPECT_EQ(r.eoXMinimumMoment, MinimumMomentFlags{.minAtHead = true});
    EXPECT_EQ(r.eoYMinimumMoment, MinimumMomentFlags{.maxAtHead = true});

    const ZPLR_RegularDesignValue& regular = r.regularDesign[ZPLR_ModelErgebnisse::kExtreme];
    EXPECT_EQ((std::array{regular.z, regular.Nsd, regular.Msd_x, regular.Msd_y, regular.As}),
              (std::array{1.f, -800.f, 10.f, 20.f, 0.002f}));
    const ZPLR_ModelBewehrungII& foot = r.bucklingDesign[ZPLR_ModelErgebnisse::kFoot];
    EXPECT_EQ(foot.aboutX, (DesignMoment{110, true, 11, 12, 13, 14, CreepNote::LimitedToE2, false}));
    EXPECT_EQ(foot.aboutY, (DesignMoment{220, false, 21, 22, 23, 24, CreepNote::NoCompression, true}));
    EXPECT_EQ(foot.lambdaCritX, (CriticalSlenderness{37.5f, SlendernessStatus::Computed}));
    // Two bytes of version, then 12 up to the -900, 26 for each axis, 6 for As and its word, 8 for
    // the two floats of minor version 3 and 16 for the slendernesses: 94.
    EXPECT_EQ(StoredBytesOf(foot).size(), 2u + 94);
}

TEST(ModelResults, EachOldMinorVersionGivesTheFieldsThatItHad) {
    for (int minor = 0; minor <= kAllFields; ++minor) {
        SCOPED_TRACE(minor);
        const ZPLR_ModelErgebnisse results = ReadResults(StoredResults(false, minor));
        const ZPLR_ModelBewehrungII& foot = results.bucklingDesign[ZPLR_ModelErgebnisse::kFoot];
        EXPECT_EQ((std::array{foot.z, foot.aboutX.Msd, foot.aboutY.Msd, foot.As, foot.lambdaMax}),
                  (std::array{2.f, 110.f, 220.f, 0.003f, 25.f}));
        EXPECT_EQ(foot.lambdaCritY.status, SlendernessStatus::LaterallyLoaded);
        // Minor version 0 stores no word for the check, and the check then counts as made. From 1
        // on the stored 0 is read.
        EXPECT_EQ(results.bucklingCheck, minor < 1);
        EXPECT_EQ(foot.aboutY.ec, minor >= 2 ? 24 : 0);
        EXPECT_EQ(foot.h, minor >= 3 ? 0.5f : 0);
        EXPECT_EQ(results.ecWarningX, minor >= 3);
        EXPECT_EQ(foot.aboutX.creepNote, minor >= 4 ? CreepNote::LimitedToE2 : CreepNote::None);
        EXPECT_EQ(results.eoXMinimumMoment.minAtHead, minor >= 4);
    }
    EXPECT_EQ(StoredBytesOf(ReadResults(StoredResults(false, kAllFields))), StoredResults(true, kAllFields));
}

TEST(ModelResults, EmptyResultsAreFiveWordsOrTheOldTrailer) {
    // Without points neither arrays nor designs follow, so the two counts and the three flags are
    // all there is.
    EXPECT_EQ(StoredBytesOf(ZPLR_ModelErgebnisse()), HandBuilt().Version(20, 0).Words({0, 0, 1, 0, 0}).Data());
    EXPECT_TRUE(ReadResults(HandBuilt().Version(19, 3).Words({0, 0, 1, 0, 1}).Data()).ecWarningY);
    EXPECT_TRUE(ReadResults(HandBuilt().Version(0, 3).Words({0, 0}).Data()).bucklingCheck);
}

TEST(ModelResults, AnUnknownNoteIsDamage) {
    // A 4 is a valid creep note in the buckling designs, but not a note of the regular design.
    EXPECT_THROW(ReadResults(StoredResults(true, kAllFields, 4)), DamagedFile);
}

// The marks of the results are finite (As -1 where nothing was designed, 1e10 for an eccentricity without axial
// force); a value that is no number is damage, named with its place.
TEST(ModelResults, AStoredValueThatIsNoNumberIsDamageNamedWithItsPlace) {
    using enum ZPLR_ModelErgebnisse::Location;
    // Each entry spoils one value and gives a part of the expected message. Index 0 is called
    // point 1 there.
    const Damage<ZPLR_ModelErgebnisse> damages[] = {
        {[](ZPLR_ModelErgebnisse& r) { r.pointZ[0] = -kInfinity; }, "Das gespeicherte Ergebnis z am Ergebnispunkt 1"},
        {[](ZPLR_ModelErgebnisse& r) { r.maxMy_II[0].value = kNaN; }, "Ergebnis max. My_II am Ergebnispunkt 1 ist"},
        {[](ZPLR_ModelErgebnisse& r) { r.minE2Y[0].value = kInfinity; }, "Ergebnis min. e2_y am Ergebnispunkt 1"},
        {[](ZPLR_ModelErgebnisse& r) { r.regularDesign[kExtreme].As = -kInfinity; },
         "Der Wert As der Regelbemessung an der Extremstelle ist keine gültige Zahl."},
        {[](ZPLR_ModelErgebnisse& r) { r.regularDesign[kHead].Msd_y = kNaN; },
         "Msd_y der Regelbemessung am Stützenkopf"},
        {[](ZPLR_ModelErgebnisse& r) { r.bucklingDesign[kFoot].aboutY.e2 = kInfinity; },
         "Der Wert e2_y des Knicksicherheitsnachweises am Stützenfuß ist keine gültige Zahl."},
        {[](ZPLR_ModelErgebnisse& r) { r.bucklingDesign[kHead].lambdaCritX.value = kNaN; },
         "Lambda_crit_x des Knicksicherheitsnachweises am Stützenkopf"},
    };
    ExpectEachRefused<ZPLR_ModelErgebnisse>(ReadResults(StoredResults(true, kAllFields)), damages);
    // Packed records of the old format are checked as well.
    Bytes old = StoredResults(false, 3);
    // The foot's λmax, before its two λcrit and the trailer of three words.
    std::uint8_t* lambdaMax = old.data() + old.size() - 3 * 2 - 2 * (4 + 2) - 4;
    // The value lies 6 + 12 + 4 = 22 bytes before the end, at no particular alignment, hence the
    // memcpy. Finding 25 there proves the offset before the value is spoiled.
    float stored = 0;
    std::memcpy(&stored, lambdaMax, sizeof stored);
    ASSERT_EQ(stored, 25);
    std::memcpy(lambdaMax, &kNaN, sizeof kNaN);
    EXPECT_THAT(RefusalOf<ZPLR_ModelErgebnisse>(old),
                testing::HasSubstr("Lambda_max des Knicksicherheitsnachweises am Stützenfuß"));

    ZPLR_ModelErgebnisse marked = ReadResults(StoredResults(true, kAllFields));
    marked.regularDesign[kHead].As = -1;
    marked.bucklingDesign[kExtreme].aboutX.e0 = 1e10f;
    EXPECT_EQ(StoredBytesOf(ReadResults(StoredBytesOf(marked))), StoredBytesOf(marked));
}

TEST(ModelResults, NoiseIsClearedInThePrintedUnits) {
    ZPLR_ModelErgebnisse results(1);
    results.maxMy_II[0].value = results.maxE2Y[0].value = 0.0098f;
    results.minEoX[0].value = -0.00098f;
    results.regularDesign[0].As = 0.9e-6f;
    results.regularDesign[1].As = 1.0e-6f;
    // The same 0.0098 is noise as a moment but stays as an eccentricity, for which 0.00098 is
    // noise.
    results.bucklingDesign[2].aboutY = {.Msd = 0.0098f, .ea = 0.0098f, .ec = 0.00098f};
    results.ClearSmallValues();

    EXPECT_EQ(results.maxMy_II[0].value, 0);
    EXPECT_EQ(results.maxE2Y[0].value, 0.0098f);
    EXPECT_EQ(results.minEoX[0].value, 0);
    // The third design was left as constructed. Its -1 is a mark and has to survive, although it
    // is below the limit that clears 0.9e-6.
    EXPECT_EQ((std::array{results.regularDesign[0].As, results.regularDesign[1].As, results.regularDesign[2].As}),
              (std::array{0.f, 1.0e-6f, -1.f}));
    EXPECT_EQ(results.bucklingDesign[2].aboutY, DesignMoment{.ea = 0.0098f});
}

}  // namespace
}  // namespace colapp
