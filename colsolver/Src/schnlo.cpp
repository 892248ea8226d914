#include <algorithm>

#include "colsolver/incl/PlaneAnalysis.h"

namespace colsolver {
namespace {

// The node equations; node i has the unknowns 2i and 2i + 1.
struct Equations {
    explicit Equations(int nodeCount) { matrix.size = 2 * nodeCount; }

    void AddElement(int startNode, const Element& element) {
        for (int row = 0; row < 4; ++row) {
            for (int column = row; column < 4; ++column) {
                matrix.rows[2 * startNode + row][column - row] += element.stiffness[row][column];
            }
            values[2 * startNode + row] += element.load[row];
        }
    }

    void AddSupport(int unknown, const Freedom& freedom) {
        if (freedom.support == kRigidSupport) {
            Prescribe(unknown, freedom.imposed);
        } else {
            matrix.rows[unknown][0] += freedom.support;
        }
    }

    void Prescribe(int unknown, double value) {
        const auto uncouple = [&](int other, double& entry) {
            values[other] -= entry * value;
            entry = 0;
        };
        for (int b = 1; b < BandMatrix::kBandwidth; ++b) {
            if (unknown - b >= 0) uncouple(unknown - b, matrix.rows[unknown - b][b]);
            if (unknown + b < matrix.size) uncouple(unknown + b, matrix.rows[unknown][b]);
        }
        matrix.rows[unknown][0] = 1;
        values[unknown] = value;
    }

    BandMatrix matrix;
    BandMatrix::Vector values{};
};

// Round-off can leave a mechanism a positive pivot, so the supports are counted.
bool IsMechanism(const PlaneSystem& system) {
    const auto holds = [](const Freedom& freedom) { return freedom.support == kRigidSupport || freedom.support > 0; };
    const auto translations = std::ranges::count_if(system.nodes, holds, &Node::translation);
    const auto rotations = std::ranges::count_if(system.nodes, holds, &Node::rotation);
    return translations == 0 || (translations == 1 && rotations == 0);
}

// The node pivots miss a buckling mode that leaves the nodes at rest (Wittrick and Williams). Such a mode exists when
// the member, clamped at both ends, is beyond its critical load: when one field is, or the joints between them are.
bool BucklesBetweenItsEnds(const Member& member) {
    const auto exceedsClampedLoad = [](double compression, double length, double stiffness) {
        return compression * Square(length) >= Square(2 * kPi) * stiffness;
    };
    // Of the softer half of a field.
    const auto softer = [](const Field& field) {
        return field.stiffness / (1 + kHalfTilt * std::abs(field.flexibilityTilt));
    };
    const int count = member.fields.size();
    const double largestCompression = -std::ranges::min(member.fields, {}, &Field::axialForce).axialForce;
    double leastStiffness = softer(member.fields[0]);
    for (const Field& field : member.fields) leastStiffness = std::min(leastStiffness, softer(field));
    if (!exceedsClampedLoad(largestCompression, count * member.fields[0].length, leastStiffness)) return false;

    Equations joints(count + 1);
    for (int j = 0; j < count; ++j) {
        const Field& field = member.fields[j];
        if (exceedsClampedLoad(-field.axialForce, field.length, softer(field))) return true;
        Member single;
        single.fields.Add(field);
        const auto element = stama(single);
        if (!element) return true;
        joints.AddElement(j, *element);
    }
    for (int unknown : {0, 1, 2 * count, 2 * count + 1}) joints.Prescribe(unknown, 0);
    return !tria(joints.matrix);
}

Vector4 StartState(const Element& element, const double* unknowns) {
    const auto endForce = [&](int row) {
        double force = -element.load[row];
        for (int column = 0; column < 4; ++column) force += element.stiffness[row][column] * unknowns[column];
        return force;
    };
    return {-unknowns[0], -unknowns[1], endForce(0), -endForce(1)};
}

Vector4 Carry(const Transfer& transfer, const Vector4& state) {
    Vector4 next{};
    for (int row = 0; row < 4; ++row) {
        next[row] = transfer[row][kLoadColumn];
        for (int column = 0; column < 4; ++column) next[row] += transfer[row][column] * state[column];
    }
    return next;
}

// The moment's slope follows from the state anywhere in a field: dM/dx = V − N·(w′ − ψ), N the field's compression,
// w′ the slope of the elastic line inside the field.
MomentCourse CourseOf(const Field& field, const Vector4& start, const Vector4& end) {
    const double compression = std::min(field.axialForce, 0.0);
    const auto slope = [&](const Vector4& state, double bulge) {
        return -(state[2] - compression * (state[1] + bulge - field.inclination)) * field.length;
    };
    return {-start[3], -end[3], slope(start, StartBulgeSlope(field)), slope(end, EndBulgeSlope(field))};
}

double PreDeformationOfHead(const PlaneSystem& system) {
    double sum = 0;
    for (const Member& member : system.members) {
        for (const Field& field : member.fields) sum += field.inclination * field.length;
    }
    return sum;
}

}  // namespace

std::optional<PlaneSolution> schnlo(const PlaneSystem& system) {
    Equations equations(system.nodes.size());
    FixedList<Element, kMaxSegments> elements;
    // Each field's transfer serves the element and then the states along the member.
    Transfer transfers[kMaxSegments][kMaxDivisions];  // every entry that is read is written first
    for (int i = 0; i < system.members.size(); ++i) {
        for (int j = 0; const Field& field : system.members[i].fields) transfers[i][j++] = abma4(field);
        const auto element = stama(system.members[i], transfers[i]);
        if (!element) return std::nullopt;
        equations.AddElement(i, elements.Add(*element));
        const int translation = 2 * i;  // the node's rotation follows it
        equations.values[translation] -= system.nodes[i].translation.load;
        equations.values[translation + 1] += system.nodes[i].rotation.load;
    }
    for (int i = 0; i < system.nodes.size(); ++i) {
        equations.AddSupport(2 * i, system.nodes[i].translation);
        equations.AddSupport(2 * i + 1, system.nodes[i].rotation);
    }

    PlaneSolution solution;
    const bool positiveDefinite = tria(equations.matrix);
    solution.stable =
        positiveDefinite && !IsMechanism(system) && std::ranges::none_of(system.members, BucklesBetweenItsEnds);
    backs(equations.matrix, equations.values);

    double preDeformation = PreDeformationOfHead(system);
    const auto addPoint = [&](const Vector4& state) {
        solution.points.Add({preDeformation, preDeformation + state[0], -state[2], -state[3]});
    };
    for (int i = 0; i < system.members.size(); ++i) {
        const int translation = 2 * i;
        Vector4 state = StartState(elements[i], &equations.values[translation]);
        addPoint(state);
        for (int j = 0; const Field& field : system.members[i].fields) {
            const Vector4 start = state;
            state = Carry(transfers[i][j++], state);
            preDeformation -= field.inclination * field.length;
            addPoint(state);
            solution.fields.Add(CourseOf(field, start, state));
        }
    }
    return solution;
}

}  // namespace colsolver
