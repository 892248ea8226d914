#pragma once

#include <array>
#include <vector>

#include "colapp/calculation/modelcolumn/SectionDesigner.h"
#include "colapp/model/results/ZPLR_ModelErgebnisse.h"

namespace colapp {

// One pass of the buckling check at each call of IterationStep; the run repeats it until the steel settles. The
// curvature of the model column depends on its steel, so each pass takes the area that the pass before found. Made
// once for all passes, so that a pass allocates nothing but what the design library returns.
class SecondOrderPass {
public:
    using Records = std::array<ZPLR_ModelBewehrungII, ZPLR_ModelErgebnisse::kLocationCount>;

    // The lists hold only cases that need the check.
    SecondOrderPass(const ModelColumn& column, ModelCaseLists& lists);

    // Writes the design forces and eccentricities of every case into the lists, and designs every point for them.
    RunStop IterationStep(double AsPrev, int pass);

    // The designs of the last pass that need the most steel at the head, anywhere, and at the foot.
    const Records& GetRecords() const { return records_; }
    double GoverningArea() const { return records_[ZPLR_ModelErgebnisse::kExtreme].As; }

private:
    struct Place {
        const ModelCaseList& list;
        int caseIndex;
        int point;
    };
    // The moment directions that a design set carries: a uniaxial set leaves one out.
    struct Carried {
        bool aboutX = true;
        bool aboutY = true;
    };

    RunStop AddSecondOrderMoments(ModelCaseList& list, const BendingDirection& direction, double AsPrev, int pass);
    RunStop DesignPoint(const SectionDesigner& designer, const Place& place);
    const std::vector<double>& LongTermMoments(const BendingDirection& direction) const;
    ZPLR_ModelBewehrungII RecordOf(const Place& place, const DesignInputSet& set, const SectionDesign& design) const;
    void UpdateGoverningRecords(const Place& place, const ZPLR_ModelBewehrungII& record, Carried carried);

    const ModelColumn& column_;
    ModelCaseLists& lists_;
    // Made once, so that a pass allocates nothing but what the design library returns.
    std::array<SectionDesigner, 2> designers_;  // one for each list
    ModelSectionRecord sectionRecord_;
    std::array<std::vector<BarRecord>, 2> setBars_;
    std::vector<double> longTermN_, longTermMy_, longTermMx_;
    std::vector<int> skipNone_;
    Records records_;
};

}  // namespace colapp
