#pragma once

#include <vector>

#include "biaxdesign/biaxdesign.h"

namespace biaxdesign {

// A position in the section, or a pair of moments: x for My, y for Mx.
struct Vector {
    double x = 0;
    double y = 0;
};

inline double Dot(Vector a, Vector b) { return a.x * b.x + a.y * b.y; }
inline double Cross(Vector a, Vector b) { return a.x * b.y - a.y * b.x; }

struct Forces {
    double N = 0;
    Vector M;
};

// The strain at p is centreStrain + curvature · Dot(direction, p). The curvature is never negative, so the unit vector
// `direction` points to the stretched side.
struct StrainPlane {
    Vector direction{0, 1};
    double centreStrain = 0;
    double curvature = 0;
};

// All values are positive.
struct Materials {
    static constexpr double kSteelModulus = 2e8;
    static constexpr double kPeakStrain = 0.002;

    double ConcreteStress(double strain) const;
    double SteelStress(double strain) const;

    double concreteStrength = 0;
    double concreteStrainLimit = 0;
    double fyd = 0;
    double steelStrainLimit = 0;
};

// The outline, bars and materials of a checked input, and the exact forces that a strain plane causes in them.
class Section {
public:
    explicit Section(const BiaxDesignInput& input);

    const Materials& GetMaterials() const { return materials_; }
    double Area() const;
    Vector Size() const { return size_; }

    // The smaller side of a rectangle, the mean width of a circle.
    double BeamWidth() const;

    // How far the outline and the steel reach from the centre in a direction.
    double OutlineReach(Vector direction) const;
    double SteelReach(Vector direction) const;

    Vector SteelCentroid() const { return steelCentroid_; }

    // The share of the total steel area that the plane stretches.
    double SteelShareInTension(const StrainPlane& plane) const;

    // With the total steel area As. The bars do not displace concrete.
    Forces ForcesOf(const StrainPlane& plane, double As) const;

private:
    struct Bar {
        Vector position;
        double share = 0;
    };
    struct Ring {
        double radius;
        double share;
    };

    Materials materials_;
    bool isCircle_;
    Vector size_;
    std::vector<Bar> bars_;
    std::vector<Ring> rings_;
    Vector steelCentroid_;
};

double TotalWeight(const BiaxDesignInput& input);

}  // namespace biaxdesign
