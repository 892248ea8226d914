// A document of a little over 40 pages, which is to be laid out in 0.15 s and written as PDF in 1 s.

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "appframe/ui/print/Printing.h"
#include "appframe/ui/print/QtTextMeasurer.h"
#include "tests/support/Folders.h"
#include "tests/support/page/SampleDocument.h"

namespace {

using namespace appframe;
using namespace testsupport;

// Gives each run a newly built document, finished before timing starts. The application is created
// before the sample and outlives it.
class FortyPages : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override {
        // Qt chooses its platform plugin while the application is being constructed, so this must
        // be set first.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application_ = std::make_unique<QGuiApplication>(argumentCount_, arguments_);
        sample = std::make_unique<SampleDocument>(QtTextMeasurer::Instance());
        for (int i = 0; i < 8; ++i) {
            sample->AddForceTable(270);
            sample->AddEveryElement();
        }
    }

    void TearDown(benchmark::State& state) override {
        state.counters["pages"] = static_cast<double>(sample->view.GetLayout().pages.size());
        // Reverses the order of SetUp. Left to the destructor, the application would go before the
        // sample, since members are destroyed from the last declared to the first.
        sample.reset();
        application_.reset();
    }

protected:
    std::unique_ptr<SampleDocument> sample;

private:
    char name_[10] = "benchmark";
    // Qt keeps hold of the argument array and of the count's address, so both are members that
    // live as long as the application.
    char* arguments_[2] = {name_, nullptr};
    int argumentCount_ = 1;
    std::unique_ptr<QGuiApplication> application_;
};

BENCHMARK_DEFINE_F(FortyPages, ComposeAndLayOut)(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) sample->view.RefreshSections();
}
BENCHMARK_REGISTER_F(FortyPages, ComposeAndLayOut)->Unit(benchmark::kMillisecond);

BENCHMARK_DEFINE_F(FortyPages, WriteAsPdf)(benchmark::State& state) {
    const TemporaryFolder folder;
    // Fetched outside the loop, so that only the writing is timed.
    const DocumentLayout& layout = sample->Layout();
    for ([[maybe_unused]] auto _ : state) WritePdf(layout, folder / "document.pdf");
}
BENCHMARK_REGISTER_F(FortyPages, WriteAsPdf)->Unit(benchmark::kMillisecond);

}  // namespace
