// A host without windows, filled documents of both methods, and the means to build archives by hand.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "colapp/model/ZPLRDoc.h"

namespace colapp::fixtures {

// Stores one marker word for each of its parts of the file, and notes what it is asked to do.
class RecordingHost : public DocumentHost {
public:
    static constexpr std::uint16_t kViewMarker = 0x5656;
    static constexpr std::uint16_t kAssistantMarker = 0x4141;
    static constexpr std::uint16_t kOldSettingsMarker = 0x4f4f;

    CalculationMethod answer = CalculationMethod::General;
    std::vector<std::string> calls;

    CalculationMethod AskMethod() override;
    void ShowMessage(const std::string& message) override { calls.push_back(message); }
    void ShowCalcMessages() override { calls.emplace_back("calculation messages"); }
    void UpdateSection(int number) override { calls.push_back("section " + std::to_string(number)); }
    void RefreshSections() override { calls.emplace_back("refresh"); }
    void RegisterViewClasses(appframe::ClassRegistry& /*classes*/) const override {}
    void SerializeView(appframe::ArchiveWriter& archive) const override { archive.WriteUInt16(kViewMarker); }
    void SerializeView(appframe::ArchiveReader& archive) override;
    void SerializeAssistent(appframe::ArchiveWriter& archive) const override { archive.WriteUInt16(kAssistantMarker); }
    void SerializeAssistent(appframe::ArchiveReader& archive) override;
    void ReadOldSectionSettings(int major, appframe::ArchiveReader& archive) override;
    void SetUpNewDocument() override { calls.emplace_back("set up"); }
};

struct HostedDocument : ZPLRDoc {
    RecordingHost host;

    HostedDocument() { SetHost(&host); }
};

ZPLRQuerschnitt& AddSection(SCrossSections& sections, SectionType type, const std::string& name, bool inUse = false);
Stab SegmentOf(const ZPLRQuerschnitt& section, float length = 3, int divisions = 2);
// In a load case of a new action.
ZPLR_Last& AddLoad(appframe::ZLoadManager& manager, appframe::ActionKind actionKind, LoadKind kind,
                   const std::string& name, int first, int last);

// Calculated documents with every step done. The general one has three segments and all five kinds of section; the
// model column is the second of two sections.
void FillGeneralDocument(ZPLRDoc& document);
void FillModelColumnDocument(ZPLRDoc& document);
// The same with a load of every kind that the method offers, actions of all four kinds with an accidental factor, own
// ψ values and an alternative, and no result left at 0.
void FillFullGeneralDocument(ZPLRDoc& document);
void FillFullModelColumnDocument(ZPLRDoc& document);

using Body = std::function<void(appframe::ArchiveWriter&)>;

// An object of any class name and content. It has to outlive the writer, which knows it by its address.
class HandMade : public appframe::Storable {
public:
    HandMade(std::string className, Body body) : className_(std::move(className)), body_(std::move(body)) {}

    std::string_view ClassName() const override { return className_; }
    void Serialize(appframe::ArchiveWriter& archive) const override { body_(archive); }
    void Serialize(appframe::ArchiveReader& /*archive*/) override {}

private:
    std::string className_;
    Body body_;
};

appframe::Bytes BytesOf(const Body& body);
appframe::Bytes BytesOf(const appframe::Storable& object);
// Reads the object's own data and expects them to end with the bytes.
void ReadInto(appframe::Storable& object, const appframe::Bytes& bytes);

void PutWords(appframe::ArchiveWriter& archive, std::initializer_list<int> words);
void PutFloats(appframe::ArchiveWriter& archive, std::initializer_list<float> values);
void PutDoubles(appframe::ArchiveWriter& archive, std::initializer_list<double> values);

}  // namespace colapp::fixtures
