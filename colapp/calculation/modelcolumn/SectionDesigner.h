#pragma once

#include <span>
#include <vector>

#include "biaxdesign/biaxdesign.h"
#include "colapp/calculation/modelcolumn/ModelCaseList.h"
#include "colapp/calculation/modelcolumn/ModelColumn.h"
#include "colapp/model/results/ZPLR_ModelBewehrungII.h"

namespace colapp {

struct SectionDesign {
    RunStop stop;            // after a failure nothing else is valid
    int governingPoint = 0;  // from 0
    float As = 0;            // [m²]
    ReinforcementNote note = ReinforcementNote::None;
};

// Designs the model column's section in one design situation.
class SectionDesigner {
public:
    SectionDesigner(const ModelColumn& column, PartialFactors factors);
    // The input record points into the object.
    SectionDesigner(const SectionDesigner&) = delete;
    SectionDesigner& operator=(const SectionDesigner&) = delete;
    ~SectionDesigner() = default;

    // The whole section, for the most unfavourable of the points.
    SectionDesign Design(std::span<const ModelPointForces> points) const;
    // With the set's own dimensions and bars.
    SectionDesign Design(const DesignInputSet& set) const;

private:
    SectionDesign Design(BiaxDesignInput input, std::span<const ModelPointForces> points) const;
    ReinforcementNote NoteOf(DesignOutcome outcome, double N, double As) const;

    double area_;
    std::vector<float> dimensions_;
    std::vector<BarRecord> bars_;
    BiaxDesignInput input_;
};

// Whether As [m²] is less than EC2 5.4.1.2.1 asks of a column; fyd in kN/m².
bool MinReinforcementGoverns(double N, double fyd, double Ac, double As);

}  // namespace colapp
