/*
 * Enters three complete example columns into a document. Each function chains geometry and loads
 * on a ColumnBuilder, calls Finish, then labels the loads and sets the position name. LabelLoads
 * matches labels to loads by position alone, so it must run after the loads are entered, and its
 * list must follow their order.
 */
#include "tests/support/printed/ExampleColumns.h"

#include "tests/support/column/ColumnBuilder.h"

using namespace appframe;
using namespace colapp;

namespace testsupport {
namespace {

using enum LoadKind;

constexpr int kDwellingsAndOffices = 1;
constexpr int kWind = 4;
constexpr int kSnow = 5;
constexpr int kOtherActions = 6;

// An entry with only a name keeps the creep factor of 0.7, as both loads of the cantilever do.
struct LoadLabel {
    const char* name = nullptr;
    float creepFactor = 0.7f;
};

// In the order in which the loads were entered.
void LabelLoads(ZPLRDoc& document, std::initializer_list<LoadLabel> labels) {
    const std::vector<ZPLR_Last*> loads = ColumnLoads(document.GetLoadManager());
    for (std::size_t index = 0; const LoadLabel& label : labels) {
        // at throws std::out_of_range when there are more labels than loads. Loads beyond the last
        // label stay as they are.
        loads.at(index)->SetNameText(label.name);
        loads.at(index++)->SetKriechFaktor(label.creepFactor);
    }
}

// Works on a copy and returns the same type, so the caller can still set members of that shape,
// such as barsX of the rectangle.
template <class Section>
Section AsCompressionMember(Section section, const char* name) {
    section.SetName(name);
    section.limits.rule = MinReinfRule::CompressionMember;
    return section;
}

// 60 × 50 cm, with chamfers against knocks from vehicles.
ZPLRPolygon ChamferedSection() {
    ZPLRPolygon section;
    // The outline is closed: eight corners, then the first one again.
    section.points = {{0.1f, 0},    {0.5f, 0}, {0.6f, 0.1f}, {0.6f, 0.4f}, {0.5f, 0.5f},
                      {0.1f, 0.5f}, {0, 0.4f}, {0, 0.1f},    {0.1f, 0}};
    // The bars lie 0.05 from a straight face and about as far from the chamfer: for (0.12, 0.05)
    // that is (0.12 + 0.05 - 0.1) / √2 = 0.0495.
    section.bars = {{0.12f, 0.05f}, {0.48f, 0.05f}, {0.55f, 0.12f}, {0.55f, 0.38f},
                    {0.48f, 0.45f}, {0.12f, 0.45f}, {0.05f, 0.38f}, {0.05f, 0.12f}};
    // The points were set directly, so the box has to be brought up to date here.
    section.UpdateBoundingBox();
    return section;
}

std::unique_ptr<ZPLR_ModelLagerung> RestrainedByFrame(double beamInertia, double beamSpan, double columnInertia) {
    using Ends = ZPLR_ModelLagerungEC2;
    constexpr double kModulus = 32e6;
    constexpr double kStoreyHeight = 3.5;
    auto ends = std::make_unique<Ends>();
    for (auto column : {Ends::kColumnAbove, Ends::kColumnBelow}) {
        ends->members[column] = {true, kModulus, columnInertia, kStoreyHeight};
    }
    for (auto beam : {Ends::kHeadBeam1, Ends::kHeadBeam2, Ends::kFootBeam1, Ends::kFootBeam2}) {
        ends->members[beam] = {true, kModulus, beamInertia, beamSpan};
    }
    // Has to follow the loop, which assigns the whole member and would overwrite the factor.
    ends->members[Ends::kHeadBeam2].farEndFactor = AdjoiningMember::kFarEndPinned;
    return ends;
}

}  // namespace

void EnterKragstuetze(ZPLRDoc& document) {
    ColumnBuilder::ModelColumn(document, 5, EndConditionType::KonFrei, Rectangle(0.4f, 0.4f))
        .Permanent()
        .Load(VertikalLast, {1500})
        .Load(HorizontalLast, {10, 0})
        .Finish();
    LabelLoads(document, {{"Auflast"}, {"Horizontallast"}});
    document.SetPositionName("S1 Kragstütze");
}

void EnterHallenstuetze(ZPLRDoc& document) {
    ZPLRRechteck shaft = AsCompressionMember(Rectangle(0.6f, 0.4f), "Schaft 60/40");
    shaft.barsX = 3;
    ColumnBuilder column = ColumnBuilder::General(document, SupportScheme::FreeFixed);
    // The segments run from the head down: 2.5 + 4.0 + 1.5 gives a column of 8.0, in 2 + 3 + 2 = 7
    // divisions.
    column.Segment(2.5f, 2, AsCompressionMember(Rectangle(0.4f, 0.4f), "Kopf 40/40"))
        .Segment(4.0f, 3, shaft)
        .Segment(1.5f, 2, AsCompressionMember(ChamferedSection(), "Sockel 60/50"));
    // The roof bracing holds the head along the hall.
    document.GetAuflagers()->nodes.front().restraints[Auflager::kY] = {RestraintKind::Spring, 1500};

    ZPLR_BerechnungsOption& options = document.GetBerechnungsOption();
    options.plane = BendingPlane::Skew;
    options.imperfection = 0.03f;
    options.creepMode = CreepMode::FromTable;

    column.Permanent("Eigenlasten").Load(Eigengewicht, {25}).Load(VertikalLast, {420}).Load(VertikalLast, {180}, 2);
    column.Variable("Schnee", kSnow).Load(VertikalLast, {160});
    column.Variable("Wind", kWind).Load(LinienLast_X, {4.5f, 4.5f}).Load(HorizontalLast, {12, 0});
    column.Alternative("Wind auf Giebel").Load(LinienLast_Y, {3, 3});
    column.Variable("Kran", kOtherActions).Load(VertikalLast, {260}, 2).Load(HorizontalLast, {14, 9}, 2);
    column.Accidental("Anprall").Load(HorizontalLast, {100, 0}, 3);
    column.Finish();
    // The ten labels match three permanent loads, one of snow, two of wind, one of its
    // alternative, two of the crane and the impact. A load added above needs a label at the same
    // place.
    LabelLoads(document, {{"Stütze", 1},
                          {"Dachbinder", 1},
                          {"Kranbahnträger", 1},
                          {"Schnee auf Dach", 0},
                          {"Wind auf Längswand", 0},
                          {"Wind auf Attika", 0},
                          {"Wind auf Giebelwand", 0},
                          {"Radlast", 0.5f},
                          {"Seitenstoß und Bremsen", 0},
                          {"Gabelstapler", 0}});
    document.SetPositionName("S2 Hallenstütze");
}

void EnterRundstuetze(ZPLRDoc& document) {
    const ZPLRKreis section = AsCompressionMember(Circle(0.35f), "Rund 35");
    ColumnBuilder builder = ColumnBuilder::ModelColumn(document, 5.75, EndConditionType::EC2, section);
    ZPLR_BerechnungsOption& options = document.GetBerechnungsOption();
    options.creepMode = CreepMode::FromTable;

    ZPLR_ModelGeometrie& column = *document.GetModelGeometrie();
    // The planes have different beams, so each gets its own restraints: an inertia of 0.0031 over
    // 7.5 here, and 0.0016 over 6 in the other plane.
    column.endsXZ = RestrainedByFrame(0.0031, 7.5, section.GetIy());
    column.endsYZ = RestrainedByFrame(0.0016, 6, section.GetIx());
    column.structureHeight = 13;
    column.verticalMembers = 12;
    // Comes after the restraints, the height and the number of members, so that it sees their new
    // values.
    column.RecomputeBetas(options.Ecm);

    builder.Permanent("Eigenlasten").Load(VertikalLast, {760}).Load(EndeMomente, {0, 0, 24, 12});
    builder.Variable("Nutzlast", kDwellingsAndOffices).Load(VertikalLast, {380}).Load(EndeMomente, {8, 4, 14, 7});
    builder.Finish();
    LabelLoads(document, {{"Decken"}, {"Rahmenmomente g"}, {"Büroflächen"}, {"Rahmenmomente q"}});
    document.SetPositionName("S3 Rundstütze");
}

}  // namespace testsupport
