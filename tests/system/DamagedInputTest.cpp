// Every file that the programs read, cut and changed in many ways and then used as far as it loads. Each variant must
// end in a result or in a message: no crash, no hang, no finding of the sanitizers, and the file itself unchanged.
//
// The variants are drawn from a fixed seed. DAMAGED_INPUT_VARIANTS sets how many each file gets (a long run takes
// 100000), DAMAGED_INPUT_SEED another seed. A variant that once went wrong is kept in damaged/ beside this file and is
// read on every run.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <limits>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>

#include "appframe/core/Archive.h"
#include "appframe/core/Files.h"
#include "appframe/projects/CProjekt.h"
#include "colapp/model/sections/SimpleSections.h"
#include "colapp/model/sections/ZPLRQuerschnittDataBasa.h"
#include "colsolver/incl/ColumnKernelBlock.h"
#include "tests/support/Folders.h"
#include "tests/support/kernel/KernelColumn.h"
#include "tests/support/page/PlainMeasurer.h"
#include "tests/support/page/ReadBack.h"
#include "tests/support/printed/ExampleColumns.h"
#include "tests/support/printed/PrintedColumn.h"
#include "tests/system/Settings.h"
#include "warm/forms/CWarmeschutzDoc.h"

using namespace appframe;
using namespace colapp;
using namespace testsupport;

namespace {

using Bytes = std::vector<std::uint8_t>;

int VariantsPerFile(int usual) { return CountSetting("DAMAGED_INPUT_VARIANTS", usual); }

std::uint32_t Seed() { return SeedSetting("DAMAGED_INPUT_SEED", 20261229u); }

// Ends the test program with the variant's name when one variant takes far longer than any sound input would, so
// that a hang is reported as such and not as the time limit of the whole test.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit) : limit_(limit), thread_([this] { Watch(); }) {}
    ~Watchdog() {
        {
            const std::lock_guard lock(mutex_);
            finished_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    void Start(std::string variant) {
        const std::lock_guard lock(mutex_);
        variant_ = std::move(variant);
        started_ = std::chrono::steady_clock::now();
        ++generation_;
        wake_.notify_all();
    }

private:
    void Watch() {
        std::unique_lock lock(mutex_);
        while (!finished_) {
            const auto generation = generation_;
            const auto deadline = started_ + limit_;
            if (wake_.wait_until(lock, deadline, [&] { return finished_ || generation_ != generation; })) continue;
            if (generation_ == generation && !variant_.empty()) {
                std::cerr << "No end after " << limit_.count() << " s: " << variant_ << std::endl;
                std::abort();
            }
        }
    }

    const std::chrono::seconds limit_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool finished_ = false;
    std::uint64_t generation_ = 0;
    std::string variant_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    std::thread thread_;
};

// Cuts, overwrites, removes and repeats bytes, and puts in the values that a reader is most likely to trust: large
// counts, the framing words of an archive, and floats that are no numbers.
class Mutator {
public:
    explicit Mutator(std::uint32_t seed) : random_(seed) {}

    Bytes Damage(const Bytes& original) {
        Bytes bytes = original;
        const int changes = 1 + Below(3);
        for (int i = 0; i < changes && !bytes.empty(); ++i) ChangeOnce(bytes);
        return bytes;
    }

private:
    int Below(std::size_t bound) {
        return static_cast<int>(std::uniform_int_distribution<std::size_t>(0, bound - 1)(random_));
    }

    static void Put(Bytes& bytes, std::size_t at, const void* value, std::size_t size) {
        if (at + size > bytes.size()) return;
        std::memcpy(bytes.data() + at, value, size);
    }

    void ChangeOnce(Bytes& bytes) {
        static constexpr std::uint16_t kWords[] = {0x0000, 0x0001, 0x7FFF, 0x8000, 0x8001, 0xFFFE, 0xFFFF};
        static constexpr std::uint32_t kLongs[] = {0, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 100000};
        static constexpr float kFloats[] = {std::numeric_limits<float>::quiet_NaN(),
                                            std::numeric_limits<float>::infinity(),
                                            -std::numeric_limits<float>::infinity(),
                                            0.0f,
                                            -1.0f,
                                            1e30f,
                                            -1e30f,
                                            1e-30f};
        static constexpr double kDoubles[] = {std::numeric_limits<double>::quiet_NaN(),
                                              std::numeric_limits<double>::infinity(), 0.0, -1.0, 1e300};
        const auto at = static_cast<std::size_t>(Below(bytes.size()));
        switch (Below(9)) {
            case 0: bytes.resize(at); break;
            case 1: bytes[at] = static_cast<std::uint8_t>(Below(256)); break;
            case 2: bytes[at] ^= static_cast<std::uint8_t>(1u << Below(8)); break;
            case 3: Put(bytes, at, &kWords[Below(std::size(kWords))], 2); break;
            case 4: Put(bytes, at, &kLongs[Below(std::size(kLongs))], 4); break;
            case 5: Put(bytes, at, &kFloats[Below(std::size(kFloats))], 4); break;
            case 6: Put(bytes, at, &kDoubles[Below(std::size(kDoubles))], 8); break;
            case 7: {
                const std::size_t length = std::min<std::size_t>(1 + Below(16), bytes.size() - at);
                bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                            bytes.begin() + static_cast<std::ptrdiff_t>(at + length));
                break;
            }
            default: {
                const std::size_t length = std::min<std::size_t>(1 + Below(32), bytes.size() - at);
                const Bytes piece(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                  bytes.begin() + static_cast<std::ptrdiff_t>(at + length));
                bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(Below(bytes.size() + 1)), piece.begin(),
                             piece.end());
                break;
            }
        }
    }

    std::mt19937 random_;
};

Bytes AsBytes(std::string_view text) { return {text.begin(), text.end()}; }

std::vector<Bytes> KeptVariants(std::string_view prefix) {
    std::vector<Bytes> kept;
    const auto folder = SourceFolder() / "tests/system/damaged";
    if (!std::filesystem::exists(folder)) return kept;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(prefix)) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) kept.push_back(ReadWholeFile(file));
    return kept;
}

// Writes each variant to `file`, lets `use` work on it and checks that the file is as it was written. `use` may throw
// the programs' own exceptions for a file that cannot be read; anything else fails the test.
void ForEachVariant(const std::string& name, const Bytes& original, const std::filesystem::path& file, int count,
                    const std::function<void(const std::filesystem::path&)>& use) {
    Mutator mutator(Seed() ^ static_cast<std::uint32_t>(std::hash<std::string>{}(name)));
    Watchdog watchdog(std::chrono::seconds(60));
    std::vector<Bytes> variants = KeptVariants(name);
    const std::size_t kept = variants.size();
    int refused = 0;
    for (int i = 0; i < count; ++i) variants.push_back(mutator.Damage(original));

    for (std::size_t i = 0; i < variants.size(); ++i) {
        const std::string label = name + (i < kept ? " kept " : " variant ") + std::to_string(i < kept ? i : i - kept);
        watchdog.Start(label);
        SaveFileSafely(file, variants[i]);
        try {
            use(file);
        } catch (const DamagedFile&) {
            ++refused;
        } catch (const FileError&) {
            ++refused;
        }
        ASSERT_EQ(ReadWholeFile(file), variants[i]) << label << " changed its file";
    }
    std::cout << name << ": " << variants.size() << " variants, " << refused << " refused\n";
}

// The fuzz targets and the sweep of valid columns look for them with the same rule.
TEST(DamagedInput, NonNumbersAreToldFromWords) {
    for (const char* printed : {"inf", "-nan", "d) inf", "NaN", "12.5 / -INF", "(nan)", "Infinity", "1e+38 inf cm2"}) {
        EXPECT_TRUE(ShowsNoNumber(printed)) << printed;
    }
    for (const char* word : {"Information", "Infos", "Nanometer", "Kinfo", "finanziell", "Ananas", "Stütze infolge",
                             "Belastung: Anfang", "Zinf", "ännan", "Ünan", ""}) {
        EXPECT_FALSE(ShowsNoNumber(word)) << word;
    }
}

void ExpectOnlyNumbers(const DocumentLayout& layout, std::string_view when) {
    for (const std::string& text : TextsOf(layout)) EXPECT_FALSE(ShowsNoNumber(text)) << when << ": " << text;
}

// A document that loads is used as the program would: laid out with the results that it holds, calculated with its
// selection, or with all combinations, and laid out again. Whatever the calculation ends in, it must end with the
// document's own message, and no page may show a value that is no number.
void UseColumnFile(const std::filesystem::path& file) {
    PrintedColumn column(PlainMeasurer::Instance());
    column.document.Load(file);
    column.FollowInput();
    ExpectOnlyNumbers(column.pages.GetLayout(), "as loaded");
    column.Calculate();
    const auto& layout = column.pages.GetLayout();
    ASSERT_FALSE(layout.pages.empty());
    ExpectOnlyNumbers(layout, "as calculated");
}

TEST(DamagedInput, ExampleColumnsLoadOrAreRefused) {
    for (const auto& example : kExampleColumns) {
        const TemporaryWorkingFolder folder;
        const Bytes original = ReadWholeFile(SourceFolder() / "examples/Beispielprojekt" / example.fileName);
        ForEachVariant(example.fileName, original, folder / "damaged.stu", VariantsPerFile(120), UseColumnFile);
    }
}

// Where the diameter of the example's circle stands in its file, followed by its edge distance.
std::size_t PlaceOfDiameter(const Bytes& file, const ZPLRKreis& circle) {
    Bytes pattern(2 * sizeof(float));
    std::memcpy(pattern.data(), &circle.d, sizeof(float));
    std::memcpy(pattern.data() + sizeof(float), &circle.dd, sizeof(float));
    const auto found = std::search(file.begin(), file.end(), pattern.begin(), pattern.end());
    EXPECT_NE(found, file.end());
    return static_cast<std::size_t>(found - file.begin());
}

// Each exponent bit of the circle's diameter flipped in turn, as a fuzzer once did it: the reader refuses the
// diameter with its reason, or the column calculates and prints finite values.
TEST(DamagedInput, ACircleWithAFlippedBitInItsDiameterIsRefusedOrCalculated) {
    const Bytes original = ReadWholeFile(SourceFolder() / "examples/Beispielprojekt/Rundstuetze.stu");
    PrintedColumn sound(PlainMeasurer::Instance());
    EnterRundstuetze(sound.document);
    const auto& circle = dynamic_cast<const ZPLRKreis&>(*sound.document.GetModelGeometrie()->section);
    const std::size_t diameter = PlaceOfDiameter(original, circle);
    const std::string outOfRange = "Der Querschnitt \"" + circle.GetName() + "\" hat ein Maß, das nicht größer als 0 m";

    int calculated = 0;
    constexpr int kFirstExponentBit = 23;
    constexpr int kSignBit = 31;
    for (int bit = kFirstExponentBit; bit < kSignBit; ++bit) {
        SCOPED_TRACE(bit);
        Bytes bytes = original;
        bytes.at(diameter + bit / 8) ^= static_cast<std::uint8_t>(1u << (bit % 8));
        const TemporaryWorkingFolder folder;
        SaveFileSafely(folder / "flipped.stu", bytes);
        PrintedColumn column(PlainMeasurer::Instance());
        try {
            column.document.Load(folder / "flipped.stu");
        } catch (const DamagedFile& damage) {
            const std::string reason = damage.what();
            EXPECT_TRUE(reason.find(outOfRange) != std::string::npos ||
                        reason.find("Die Werte eines Kreises sind ungültig.") != std::string::npos ||
                        reason.find("hat einen Randabstand der Bewehrung") != std::string::npos)
                << reason;
            // The highest bit makes the diameter some 1e38 m, which only the range check can tell.
            if (bit == kSignBit - 1) {
                EXPECT_NE(reason.find(outOfRange), std::string::npos) << reason;
            }
            continue;
        }
        column.FollowInput();
        column.Calculate();
        ExpectOnlyNumbers(column.pages.GetLayout(), "as calculated");
        ++calculated;
    }
    EXPECT_GT(calculated, 0);
}

TEST(DamagedInput, SectionLibraryLoadsOrIsRefused) {
    ZPLRQuerschnittDataBasa library;
    for (const auto& example : kExampleColumns) {
        PrintedColumn column(PlainMeasurer::Instance());
        example.enter(column.document);
        for (const auto& section : column.document.GetCrossSections().GetArray()) library.Add(section->Clone());
    }
    const TemporaryWorkingFolder folder;
    library.Save(folder / "original.qsb");
    const Bytes original = ReadWholeFile(folder / "original.qsb");

    ForEachVariant("library", original, folder / "damaged.qsb", VariantsPerFile(400), [](const auto& file) {
        ZPLRQuerschnittDataBasa loaded;
        loaded.Load(file);
        SCrossSections sections;
        sections.AppendFromDataBasa(loaded);
        for (const auto& section : sections.GetArray()) section->SetInUse(true);
        sections.Renumber();
        ColumnKernelBlock block{};
        (void)sections.FillKernelBlock(block);
    });
}

TEST(DamagedInput, KernelRefusesADamagedCatalogue) {
    const TemporaryWorkingFolder folder;
    const Bytes original =
        AsBytes(CatalogBytes({RectanglePolygon(0.4f, 0.6f), TeePolygon(), AnglePolygon(0.6f, 0.2f)}));
    int solved = 0;
    ForEachVariant("catalogue", original, folder / "PLRDAT.POL", VariantsPerFile(400), [&](const auto&) {
        for (int number = 1; number <= 3; ++number) {
            auto column = KernelColumn().Polygon(number).Segment(3, 4).Cantilever();
            column.HeadLoad("V ", 0, 600).HeadLoad("H ", 10, 10).Plane('S');
            entry1(&column.block);
            if (column.block.errorCode == 0) ++solved;
        }
    });
    EXPECT_GT(solved, 0) << "no variant left a catalogue that the kernel could still read";
}

TEST(DamagedInput, ProjectIndexReadsOrIsRefused) {
    const TemporaryFolder station;
    const auto project = station / "Projekt";
    std::filesystem::create_directories(project);
    const Bytes original = ReadWholeFile(SourceFolder() / "examples/Beispielprojekt/projekt.ini");
    SaveFileSafely(project / "Wohnhaus.300", "");

    ForEachVariant("index", original, project / "projekt.ini", VariantsPerFile(400), [&](const auto&) {
        const CProjekt read(project);
        for (const CPosition& position : read.GetPositions()) {
            const auto report = read.GetReportPath(position);
            const auto relative = std::filesystem::relative(report, project);
            EXPECT_FALSE(relative.empty() || *relative.begin() == "..") << position.fileString;
        }
    });
}

TEST(DamagedInput, ReportReadsOrGivesItsMessage) {
    const TemporaryFolder folder;
    const Bytes original = ReadWholeFile(SourceFolder() / "examples/Beispielprojekt/Wohnhaus.300");
    ForEachVariant("report", original, folder / "damaged.300", VariantsPerFile(400), [](const auto& file) {
        warm::CWarmeschutzDoc document(PlainMeasurer::Instance());
        document.CreateDefaultRecords();
        document.GetForms().InsertFormSection();
        const auto message = document.ReadReportFile(file);
        document.GetForms().RefreshSections();
        const auto& pages = document.GetForms().GetLayout().pages;
        if (!message) {
            ASSERT_FALSE(pages.empty());
        }
        // A report with no record at all leaves no sheet; one that breaks after some keeps theirs.
        ASSERT_EQ(pages.empty(), document.GetRecords().empty());
    });
}

}  // namespace
