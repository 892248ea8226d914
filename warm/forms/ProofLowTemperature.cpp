/*
 * Draws the part of the proof for low interior temperatures that is its own: the ground rows, the
 * transmission demand, the comparison of existing and allowed demand, and the note for the ground
 * factor. Each function returns a Figure of fixed texts and lines, most with empty slots. The
 * constructors join the figures and hand over the record's texts, which are matched to the slots
 * by position. The order of the figures and of the slots in them therefore has to follow the order
 * of the record's values.
 */
#include "warm/forms/Notation.h"
#include "warm/forms/ProofSymbols.h"

namespace warm {
namespace {

using enum appframe::TextAlign;

// The thin line at 10.7 splits only the factor cell, because here each of the two ground rows
// takes its own factor from the record.
Figure FrameAndGroundRows() {
    return {
        .boxes = {{0, 0, 17, 16.3}},
        .horizontals = {{kThin, 13.0, 14.2, {10.7}}},
        .texts = {{kFont4, LeftTop, {{1.2, 10.69, {"Wände gegen Erdreich", "**"}}}}},
        .slots = {{13.6, 10.29, CentreTop}, {13.6, 10.8, CentreTop}},
    };
}

Figure TransmissionDemand() {
    const Run demand = {"Q",     Index("T"), " = 30",  Times(), Sum(), "f",      IndexI(),
                        Times(), "k",        IndexI(), Times(), "A",   IndexI(), " = "};
    const std::vector<Text> ratio = {
        {0.1, 14.9, "A/V ="}, {2.4, 14.9, "/"}, {3.9, 14.9, " = "}, {5.5, 14.9, {"m", Power("-1")}}};
    return {
        .texts = {{kFont4, RightBottom, {{14.1, 14.6, demand}}}, {kFont4, LeftTop, ratio}},
        .slots =
            {
                {2.3, 15.2, RightBottom, 1.53},  // A
                {3.8, 15.2, RightBottom, 1.3},   // V
                {5.4, 15.2, RightBottom},        // A/V
            },
    };
}

// With A/V = 0.5 the printed rule allows 3.0 + 16.0 × 0.5 = 11.0. Nothing is calculated here; the
// slots take finished texts.
Figure Proof() {
    const std::vector<Text> formulas = {
        {2.225, 15.4, {"vorh. Q'", Index("T"), " = ", "Q", Index("T"), "/V"}},
        {8.5, 15.4, "/"},
        {2.225, 15.9, {"zul. Q' = 3.0 + 16.0", Times(), "A/V"}},
        {7.1, 15.9, {"(3.0 + 16.0", Times()}},
        {10.0, 15.9, ")"},
        {11.66, 15.9, "<"},
        {13.475, 15.4, "kWh"},
        {13.475, 15.9, {"m", Sup("3", kFont5, 0.07), "a"}},
    };
    return {
        .horizontals = {{kThick, 0, 17, {15.3}}, {kThick, 2.125, 13.375, {15.8}}, {kThin, 13.475, 14.1, {15.8}}},
        .verticals = {{kThick, 15.3, 16.3, {2.125, 7.0, 11.56, 13.375}}},
        .texts =
            {
                {kFont3, LeftTop, {{0.1, 15.4, "3. Nachweis:"}}},
                {kFont4, LeftTop, formulas},
                {kFont3, CentreTop, {{15.6, 15.5, "Nachweis"}, {15.6, 15.9, "erbracht"}}},
            },
        .checkBoxes = {{14.2, 15.3, 17, 16.3}},
        .slots =
            {
                {8.4, 15.4, RightTop, 1.36},  // Q_T
                {9.9, 15.4, RightTop, 1.3},   // V
                {13.275, 15.4, RightTop},     // existing demand
                {9.9, 15.9, RightTop},        // A/V
                {13.275, 15.9, RightTop},     // allowed demand
            },
    };
}

// A root sign that starts at x and whose bar ends at barEnd.
std::vector<appframe::ZDPOINT> RootSign(double x, double barEnd) {
    // One stroke with y growing downwards: lead-in, dip to 1.48, rise to the bar at 1.1, small
    // hook. For x = 1.51 the bar starts at 1.85, just before the radicand at 1.9.
    return {{x, 1.18}, {x + 0.17, 1.18}, {x + 0.24, 1.48}, {x + 0.34, 1.1}, {barEnd, 1.1}, {barEnd + 0.03, 1.15}};
}

// The formula stands a second time with empty places, to be filled in by hand.
Figure GroundFactorNote() {
    const std::vector<Text> note = {
        {0.1, 0.1, "** Bauteilspezifischer Abminderungsfaktor für Grundfläche"},
        {0.1, 0.5, "gegen Erdreich nach folgender Gleichung:"},
    };
    const std::vector<Text> formula = {
        {0.1, 1.2, {"f", Index("G"), " = 2.33 /"}},
        {1.9, 1.2, {"A", Index("G"), " = "}},
        {4.05, 1.2, "/"},
        {6.6, 1.2, " = "},
    };
    return {
        .boxes = {{0, 0, 17, 2.35}},
        .strokes = {RootSign(1.51, 2.26), RootSign(4.21, 6.56)},
        .texts =
            {
                {Italic(kFont4), LeftTop, note},
                {kFont4, LeftTop, formula},
                {kFont5, LeftTop, {{1.55, 0.96, "3"}, {4.25, 0.96, "3"}}},
            },
    };
}

}  // namespace

// UpperPart comes first because it takes values 1 to 103. The ground factors are 104 and 105, A/V
// takes 106 to 108 and the proof 109 to 113. The height 1630 is the frame's 16.3 in hundredths.
CVodeNachweisBlatt::CVodeNachweisBlatt(double y, const CVodeNachweisNiedrig& record)
    : CVodeFormSymbol({y, kTableWidth, 1630},
                      UpperPart(Variant::LowTemperatures) + FrameAndGroundRows() + TransmissionDemand() + Proof(),
                      record.m_strNachweis, {record.m_bStreichen}) {}

CVodeNachweisBlattNiedrig::CVodeNachweisBlattNiedrig(double y)
    : CVodeFormSymbol({y, kTableWidth, 235}, GroundFactorNote()) {}

}  // namespace warm
