/*
 * Turns a record into a page: Compose requests an area in the section, and std::visit picks the
 * Sheet overload for the record's type. The overload creates the form symbols at fixed heights and
 * hands each one over to the area. Blocks shared by several pages, such as the head, the
 * simplified proof and the signature, are placed by private helpers so that they sit at the same
 * height everywhere. The positions are not derived from the symbols' heights, so a symbol that
 * grows needs the blocks below it moved by hand.
 */
#include "warm/forms/RecordPages.h"

#include "warm/forms/CertificateSymbols.h"
#include "warm/forms/CommonSymbols.h"
#include "warm/forms/LowTemperatureSymbols.h"
#include "warm/forms/ProofSymbols.h"
#include "warm/forms/SimplifiedSymbols.h"

using namespace appframe;

namespace warm {
namespace {

using Heading = CVodeUeberschrift::Type;
using Subtitle = CVodeUntertitel::Type;

// Stacks the blocks of each kind of record. Their top edges are hundredths of a centimetre.
class Sheet {
public:
    explicit Sheet(ZSymbol2DArea& area) : area_(area) {}

    void operator()(const CVodeBedarfsausweisSeite1& record) {
        AddHead(Subtitle::NormalTemperatures, record.m_strGebaeude);
        Add<CVodeUeberschrift>(385, Heading::HeatingDemand);
        Add<CVodeBedarfTabelle>(485, record);
        Add<CVodeFlaechenwert>(975, record);
        Add<CVodeHinweise>(1500, CVodeHinweise::Type::HeatingDemand);
        Add<CVodeUeberschrift>(1835, Heading::FurtherFeatures);
        Add<CVodeEnergieBilanz>(1930, record);
    }

    void operator()(const CVodeBedarfsausweisSeite2& record) {
        Add<CVodeBauteilListe>(50, record);
        Add<CVodeMassnahmen>(1550, record);
        Add<CVodeFussnoten>(2200);
        AddSignature(record.m_strUnterschrift, CVodeUnterschrift::Heading::Short);
    }

    void operator()(const CVodeVereinfachtSeite1& record) {
        AddSimplifiedProof(record.m_strGebaeude, record.m_strUebersicht);
        AddSignature(record.m_strUnterschrift, CVodeUnterschrift::Heading::Long);
    }

    // Same page as Seite1 but without a signature.
    void operator()(const CVodeVereinfachtSeite1b& record) {
        AddSimplifiedProof(record.m_strGebaeude, record.m_strUebersicht);
    }

    void operator()(const CVodeFreigestellt& record) {
        Add<CVodeFreigestelltText>(50);
        Add<CVodeUeberschrift>(150, Heading::OptionalHeatingDemand);
        Add<CVodeHoechstwert>(250, record);
        AddSignature(record.m_strUnterschrift, CVodeUnterschrift::Heading::Long);
    }

    void operator()(const CVodeNiedrigSeite1& record) {
        AddHead(Subtitle::LowTemperatures, record.m_strGebaeude);
        Add<CVodeUeberschrift>(420, Heading::TransmissionDemand);
        Add<CVodeJahresbedarf>(460, record);
        Add<CVodeTransmission>(760, record);
        Add<CVodeHinweise>(1090, CVodeHinweise::Type::TransmissionDemand);
    }

    void operator()(const CVodeNiedrigSeite2& record) {
        Add<CVodeUeberschrift>(50, Heading::FurtherFeatures);
        Add<CVodeKWertTabelle>(135, record);
        AddSignature(record.m_strUnterschrift, CVodeUnterschrift::Heading::Short);
    }

    // The record's type selects the constructor of CVodeNachweisBlatt. The sheet ends at 50 + 2210
    // = 2260, which leaves 20 before the note.
    void operator()(const CVodeNachweisNormal& record) {
        Add<CVodeNachweisBlatt>(50, record);
        Add<CVodeLueftung>(2280);
    }

    void operator()(const CVodeNachweisNiedrig& record) {
        Add<CVodeNachweisBlatt>(50, record);
        Add<CVodeNachweisBlattNiedrig>(1715);
    }

private:
    // Builds the symbol from its top edge and the remaining arguments, and gives the area sole
    // ownership through the unique_ptr.
    template <class Symbol, class... Arguments>
    void Add(double y, const Arguments&... arguments) {
        area_.Input(std::make_unique<Symbol>(y, arguments...));
    }

    void AddHead(Subtitle subtitle, const BuildingFields& building) {
        Add<CVodeTitel>(50);
        Add<CVodeUntertitel>(115, subtitle);
        Add<CVodeGebaeude>(225, building);
    }

    // The text block fills 510 to 650 exactly, and the summary ends at 650 + 1620 = 2270, just
    // above the signature at 2340.
    void AddSimplifiedProof(const BuildingFields& building, const SummaryFields& summary) {
        AddHead(Subtitle::SimplifiedProof, building);
        Add<CVodeUeberschrift>(440, Heading::Coefficients);
        Add<CVodeVereinfachtText>(510);
        Add<CVodeKWertUebersicht>(650, summary);
    }

    void AddSignature(const SignatureFields& lines, CVodeUnterschrift::Heading heading) {
        Add<CVodeUnterschrift>(2340, lines, heading);
    }

    // Must outlive the Sheet, which lives only for the duration of the visit.
    ZSymbol2DArea& area_;
};

}  // namespace

// A new kind of record in CVodeRecord does not compile until Sheet has an overload for it.
void Compose(const CVodeRecord& record, ZViewBase& view, int section) {
    std::visit(Sheet(view.NewArea<ZSymbol2DArea>(section)), record);
}

}  // namespace warm
