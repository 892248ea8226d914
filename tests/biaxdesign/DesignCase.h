/*
 * Describes a cross-section with C++ containers and turns it, together with load points, into one
 * call of the library's C interface. The results are copied into a value of their own before the
 * library's output is released, so callers never hold its memory. Lengths are in metres and forces
 * in kN.
 */
#pragma once

#include <numbers>
#include <vector>

#include "biaxdesign/biaxdesign.h"

// One call of the design library: C30/37 and BSt 500 with the fundamental partial factors, ratios 0 to 8 %.
struct DesignCase {
    struct Result {
        DesignStatusRecord status;
        DesignOutcome outcome;
        int governingPoint;
        std::vector<float> barAreas;
        double As = 0;  // [cm²]
    };

    // With a bar in each corner, 5 cm from the faces.
    static DesignCase Rectangle(float b, float h) {
        const float x = b / 2 - 0.05f;
        const float y = h / 2 - 0.05f;
        return {OutlineKind::Rectangle, {b, h}, {Bar(-x, -y), Bar(-x, y), Bar(x, -y), Bar(x, y)}};
    }

    static DesignCase Circle(float d, float ringRadius) {
        // For a ring, the bar's x holds the radius.
        DesignCase circle{OutlineKind::Circle, {d}, {{BarKind::Ring, ringRadius}}};
        circle.input.concreteStress = -16000;
        return circle;
    }

    static BarRecord Bar(float x, float y, float weight = 1) { return {.x = x, .y = y, .weight = weight}; }

    Result Design(const ModelPointForces& point) const { return DesignAll({point}); }

    Result DesignAll(const std::vector<ModelPointForces>& points) const {
        BiaxDesignInput call = input;
        // The call borrows pointers into this object's vectors and the caller's points; nothing
        // may resize them until it returns.
        call.outline = {.kind = kind, .valueCount = static_cast<int>(dimensions.size()), .values = dimensions.data()};
        call.barCount = static_cast<int>(bars.size());
        call.bars = bars.data();
        call.pointCount = static_cast<int>(points.size());
        call.points = points.data();

        BiaxDesignOutput output;
        // Values that the test does not expect from a call, so a status left unwritten is noticed.
        DesignStatusRecord status{-1, -1, -1};
        Laengsbewehrung_3d(&call, &output, &status);
        Result result{status, output.outcome, output.governingPoint};
        for (std::size_t i = 0; output.barAreas != nullptr && i < bars.size(); ++i) {
            result.barAreas.push_back(output.barAreas[i]);
            // A ring's area is given per metre of its circumference. With a radius of 0.15 m that
            // is 0.942 m, so 0.001 m² per metre adds 9.42 cm².
            const double length = bars[i].kind == BarKind::Ring ? 2 * std::numbers::pi * bars[i].x : 1;
            result.As += 1e4 * output.barAreas[i] * length;
        }
        Bem3dAus_frei(&output);
        Bem3dAus_frei(&output);  // must be harmless
        return result;
    }

    OutlineKind kind;
    std::vector<float> dimensions;
    std::vector<BarRecord> bars;
    // Stresses are in kN/m², with compression negative: 0.85 * 30 / 1.5 = 17 N/mm² gives -17000,
    // and 500 / 1.15 gives 434783.
    BiaxDesignInput input{.concreteStress = -17000,
                          .concreteStrainLimit = -0.0035f,
                          .fyd = 434783,
                          .steelStrainLimit = 0.01f,
                          .maxRatio = 0.08f};
};
