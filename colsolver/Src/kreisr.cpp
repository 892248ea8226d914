#include "colsolver/incl/CircleForces.h"
#include "colsolver/incl/Design.h"

namespace colsolver {
namespace {

double MinimumFraction(MinimumRule rule) {
    if (rule == MinimumRule::None) return 0;
    return rule == MinimumRule::Beam ? 0.005 : 0.008;
}

// The ultimate planes form two families that meet in the plane with both strains at their limits.
enum class Phase { SteelGoverns, ConcreteGoverns };

// What a trial plane says about the plane sought.
enum class Hint { Found, MoreCompressed, LessCompressed };

class RingDesign {
public:
    RingDesign(const Section& section, const SectionLaws& laws, const Forces& load, MinimumRule rule,
               CircleResultantMemo* memo)
        : circle_(section.circle),
          laws_(laws),
          memo_(memo != nullptr && memo->IsFor(laws) ? memo : nullptr),
          load_{load.n, load.Moment()},
          largestArea_(kLargestSteelFraction * section.area),
          minimumArea_(MinimumFraction(rule) * section.area),
          // As fine as a rectangle's: under a large axial force and a small moment a coarser match of the axial force
          // is a good part of the steel.
          forceTolerance_(5e-6 * section.area * laws.concrete.strength),
          momentTolerance_(circle_.radius * forceTolerance_) {}

    CircleDesign Run() {
        const bool centric = std::abs(load_.n) >= 1e-8 && load_.m < 0.001 * circle_.radius * std::abs(load_.n);
        if (centric) return DesignCentric();

        SolveArea(LimitPlane());
        if (!AxialForceAgrees()) {
            const Phase phase = reached_.n > load_.n ? Phase::ConcreteGoverns : Phase::SteelGoverns;
            if (phase == Phase::ConcreteGoverns && CentricArea() > largestArea_) return {{DesignStatus::TooMuchSteel}};
            const bool found = Bisect(phase, [&](CircleStrain plane) { return JudgeForces(phase, plane); });
            if (!found) return {{area_ > largestArea_ ? DesignStatus::TooMuchSteel : DesignStatus::NoSolution}};
        }
        if (area_ > largestArea_) return {{DesignStatus::TooMuchSteel, area_}};

        const bool isCompressionMember = load_.n < 0 && load_.m < 3.5 * 2 * circle_.radius * -load_.n;
        if (isCompressionMember && area_ < 0.995 * minimumArea_) return DesignMinimum();
        return {{DesignStatus::Designed, area_}, kreisz(circle_, laws_.steel, area_, plane_, load_)};
    }

private:
    CircleStrain LimitPlane() const { return CircleStrain::Through(circle_, -laws_.edgeLimit, laws_.steelLimit); }
    double UniformShortening() const { return std::min(kParabolaPeak, laws_.edgeLimit); }

    CircleResultants ResultantsOf(CircleStrain plane) const {
        return memo_ != nullptr ? memo_->Of(circle_, plane) : betsta(circle_, laws_, plane);
    }

    CircleResultants CentricResultants() const {
        return ResultantsOf({load_.n > 0 ? laws_.steelLimit : -UniformShortening()});
    }

    double CentricArea() const {
        const CircleResultants uniform = CentricResultants();
        return (load_.n - uniform.concrete.n) / uniform.unitRing.n;
    }

    CircleDesign DesignCentric() const {
        const double area = CentricArea();
        if (minimumArea_ > 0 && area <= minimumArea_ && load_.n < 0) {
            return ReducedMinimum(CentricResultants().With(minimumArea_).n);
        }
        return {{area > largestArea_ ? DesignStatus::TooMuchSteel : DesignStatus::Designed, std::max(area, 0.0)}};
    }

    // The minimum area, reduced by how little of its axial capacity the section uses with it.
    CircleDesign ReducedMinimum(double axialCapacity) const {
        return {{DesignStatus::MinimumGoverns, minimumArea_ * load_.n / axialCapacity}};
    }

    // The axial capacity is taken at the eccentricity of the load.
    CircleDesign DesignMinimum() {
        const auto judge = [&](CircleStrain plane) {
            reached_ = ResultantsOf(plane).With(minimumArea_);
            if (reached_.n >= 0) return Hint::MoreCompressed;
            const double excess = reached_.m / -reached_.n - load_.m / -load_.n;
            if (std::abs(excess) < 1e-4 * circle_.radius) return Hint::Found;
            return excess > 0 ? Hint::MoreCompressed : Hint::LessCompressed;
        };
        const Hint hint = judge(LimitPlane());
        const Phase phase = hint == Hint::MoreCompressed ? Phase::ConcreteGoverns : Phase::SteelGoverns;
        if (hint != Hint::Found && !Bisect(phase, judge)) return {{DesignStatus::NoSolution}};
        return ReducedMinimum(reached_.n);
    }

    // The free strain is that of the edge while the steel governs, and that of the steel while the concrete does.
    CircleStrain PlaneAt(Phase phase, double strain) const {
        if (phase == Phase::SteelGoverns) return CircleStrain::Through(circle_, strain, laws_.steelLimit);
        // A wholly compressed section turns about the fibre that carries the peak strain.
        const double peak = UniformShortening();
        const double pivotToSteel = circle_.radius * (2 * peak / laws_.edgeLimit - 1) + circle_.ringRadius;
        const double edge = strain - (strain + peak) * (circle_.radius + circle_.ringRadius) / pivotToSteel;
        return CircleStrain::Through(circle_, std::max(edge, -laws_.edgeLimit), strain);
    }

    template <class Judge>
    bool Bisect(Phase phase, Judge judge) const {
        constexpr int kMaxTrials = 60;  // beyond the resolution of a double
        double compressed = phase == Phase::SteelGoverns ? -laws_.edgeLimit : -UniformShortening();
        double stretched = phase == Phase::SteelGoverns && load_.n <= 0 ? 0 : laws_.steelLimit;
        for (int trial = 0; trial < kMaxTrials; ++trial) {
            const double strain = (compressed + stretched) / 2;
            const Hint hint = judge(PlaneAt(phase, strain));
            if (hint == Hint::Found) return true;
            (hint == Hint::MoreCompressed ? stretched : compressed) = strain;
        }
        return false;
    }

    // The area that gives the moment under this plane; the axial force when the ring, yielding all round, has none.
    void SolveArea(CircleStrain plane) {
        const CircleResultants resultants = ResultantsOf(plane);
        const auto& [concrete, ring] = resultants;
        area_ = 0;
        if (ring.m * largestArea_ >= std::max(1e-10, 1e-8 * load_.m)) {
            area_ = (load_.m - concrete.m) / ring.m;
        } else if (ring.n != 0) {
            area_ = (load_.n - concrete.n) / ring.n;
        }
        area_ = std::max(area_, 0.0);
        plane_ = plane;
        reached_ = resultants.With(area_);
    }

    bool AxialForceAgrees() const { return std::abs(reached_.n - load_.n) < forceTolerance_; }

    Hint JudgeForces(Phase phase, CircleStrain plane) {
        SolveArea(plane);
        if (!AxialForceAgrees()) return reached_.n > load_.n ? Hint::MoreCompressed : Hint::LessCompressed;
        const double excess = reached_.m - load_.m;
        if (std::abs(excess) <= momentTolerance_ || (area_ == 0 && excess > 0)) return Hint::Found;
        // The moment grows towards the plane in which the two phases meet.
        return (excess < 0) == (phase == Phase::SteelGoverns) ? Hint::MoreCompressed : Hint::LessCompressed;
    }

    const Circle& circle_;
    const SectionLaws& laws_;
    CircleResultantMemo* memo_;
    Resultant load_;
    double largestArea_;
    double minimumArea_;
    double forceTolerance_;
    double momentTolerance_;

    CircleStrain plane_;
    double area_ = 0;
    Resultant reached_;
};

}  // namespace

CircleDesign kreisr(const Section& section, const SectionLaws& laws, const Forces& load, MinimumRule rule,
                    CircleResultantMemo* memo) {
    return RingDesign(section, laws, load, rule, memo).Run();
}

}  // namespace colsolver
