#include "colsolver/incl/SectionForces.h"

namespace colsolver {
namespace {

// The relative depth at which the shallowest bar yields in tension too.
double TensionLimit(const SectionLaws& laws, const AxisFrame& frame, double scale) {
    const double deepest = scale * laws.steelLimit;
    const double yield = laws.steel.YieldStrain();
    if (yield >= deepest) return -kAxisAtInfinity;
    return std::min((deepest * frame.shallowestBar / frame.deepestBar - yield) / (deepest - yield), 0.0);
}

// The ultimate plane turns about the deepest bar, about the compressed edge or, when the whole section is compressed,
// about the fibre that carries the peak strain.
double UltimateCurvature(const SectionLaws& laws, const AxisFrame& frame, double relativeDepth) {
    const double axisDepth = relativeDepth * frame.deepestBar;
    if (axisDepth > frame.depth) {
        const double peak = laws.concrete.PeakStrain();
        return peak / (axisDepth - (1 - peak / laws.edgeLimit) * frame.depth);
    }
    if (relativeDepth * (laws.steelLimit + laws.edgeLimit) <= laws.edgeLimit) {
        return laws.steelLimit / (frame.deepestBar - axisDepth);
    }
    return laws.edgeLimit / axisDepth;
}

// A point of the outline, with its shortening in units of the peak strain.
struct Corner {
    double u;
    double v;
    double eta;
};

Corner Between(const Corner& a, const Corner& b, double eta) {
    const double fraction = (eta - a.eta) / (b.eta - a.eta);
    return {a.u + fraction * (b.u - a.u), a.v + fraction * (b.v - a.v), eta};
}

// ∫σ dA = ∮σ·u dv and its two moments, for σ/fc with compression positive. The stress depends on v alone, so the cuts
// along the neutral axis and along the start of the plateau add nothing and each edge stands for itself.
class ConcreteIntegral {
public:
    explicit ConcreteIntegral(const Concrete& concrete) : concrete_(concrete) {}

    // False when the law cannot be integrated.
    bool AddEdge(Corner a, Corner b) {
        if (concrete_.linearTension) AddTension(a, b);
        if (a.eta <= 0 && b.eta <= 0) return true;
        if (a.eta < 0) a = Between(a, b, 0);
        if (b.eta < 0) b = Between(a, b, 0);
        if (concrete_.law == ConcreteLaw::NonLinear) {
            const auto stress = schbe3(concrete_.Plasticity(), a.eta, b.eta);
            if (stress) AddStretch(a, b, *stress);
            return stress.has_value();
        }
        if ((a.eta < 1) == (b.eta < 1)) {
            AddParabolaOrPlateau(a, b);
        } else {
            const Corner peak = Between(a, b, 1);
            AddParabolaOrPlateau(a, peak);
            AddParabolaOrPlateau(peak, b);
        }
        return true;
    }

    Forces InSectionAxes(const AxisFrame& frame) const {
        const double stress = -concrete_.strength;
        return {stress * force_, stress * (timesV_ * frame.cosine + timesU_ * frame.sine),
                stress * (timesV_ * frame.sine - timesU_ * frame.cosine)};
    }

private:
    // The elongated part of the edge, whose stress is linear in the strain: σ/fc = η·E·εc1/fc.
    void AddTension(Corner a, Corner b) {
        if (a.eta >= 0 && b.eta >= 0) return;
        const Corner from = a;
        if (a.eta > 0) a = Between(from, b, 0);
        if (b.eta > 0) b = Between(from, b, 0);
        const double slope = concrete_.modulus * concrete_.PeakStrain() / concrete_.strength;
        const double rise = b.eta - a.eta;
        AddStretch(a, b, {slope * (a.eta + rise / 2), slope * (a.eta / 2 + rise / 3), slope * (a.eta / 3 + rise / 4)});
    }

    void AddParabolaOrPlateau(const Corner& a, const Corner& b) {
        AddStretch(a, b, a.eta + b.eta < 2 ? schbe1(a.eta, b.eta) : schbe2());
    }

    void AddStretch(const Corner& a, const Corner& b, const StressMoments& s) {
        const double du = b.u - a.u;
        const double dv = b.v - a.v;
        const double mean = a.u * s[0] + du * s[1];
        const double weighted = a.u * s[1] + du * s[2];
        force_ += dv * mean;
        timesV_ += dv * (a.v * mean + dv * weighted);
        timesU_ += dv * (a.u * mean + du * weighted) / 2;
    }

    const Concrete& concrete_;
    double force_ = 0;
    double timesV_ = 0;
    double timesU_ = 0;
};

}  // namespace

double FarEdgeStrain(const SectionLaws& laws, const AxisFrame& frame, StrainPlane plane) {
    double relativeDepth = plane.relativeDepth;
    if (relativeDepth < 0 && !laws.concrete.linearTension) {
        relativeDepth = std::max(relativeDepth, TensionLimit(laws, frame, plane.scale));
    }
    const double curvature = plane.scale * UltimateCurvature(laws, frame, relativeDepth);
    return curvature * (frame.edge + frame.depth - frame.AxisAt(relativeDepth));
}

std::optional<SectionState> innsch(const Section& section, const SectionLaws& laws, double steelArea,
                                   const AxisFrame& frame, StrainPlane plane) {
    double relativeDepth = plane.relativeDepth;
    // Concrete that carries tension changes beyond that depth.
    if (relativeDepth < 0 && !laws.concrete.linearTension) {
        relativeDepth = std::max(relativeDepth, TensionLimit(laws, frame, plane.scale));
    }
    const double curvature = plane.scale * UltimateCurvature(laws, frame, relativeDepth);
    const double axis = frame.AxisAt(relativeDepth);
    const auto strainAt = [&](double v) { return curvature * (v - axis); };

    const double etaPerStrain = -1 / laws.concrete.PeakStrain();
    const auto cornerAt = [&](int k) {
        const AxisFrame::Coordinates& corner = frame.corners[k];
        return Corner{corner.u, corner.v, strainAt(corner.v) * etaPerStrain};
    };
    ConcreteIntegral concrete(laws.concrete);
    Corner from = cornerAt(0);
    for (int k = 1; k < section.outline.size(); ++k) {
        const Corner to = cornerAt(k);
        if (!concrete.AddEdge(from, to)) return std::nullopt;
        from = to;
    }

    Forces forces = concrete.InSectionAxes(frame);
    for (int i = 0; i < section.bars.size(); ++i) {
        const Bar& bar = section.bars[i];
        schsta(laws.steel, bar.position, bar.share * steelArea, strainAt(frame.barV[i]), forces);
    }
    return SectionState{.forces = forces,
                        .relativeDepth = relativeDepth,
                        .steelStrain = strainAt(frame.edge + frame.deepestBar),
                        .edgeStrain = std::min(strainAt(frame.edge), 0.0),
                        .farEdgeStrain = strainAt(frame.edge + frame.depth),
                        .curvature = curvature};
}

}  // namespace colsolver
