#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <variant>

#include "warm/report/ReportLine.h"

// The nine kinds of record of a report; each fills one sheet. Every field is a text as the report gives it, in UTF-8,
// and empty where the report has no value. A record as constructed is a blank form. Read takes exactly the lines that
// follow the start line; docs/report-format.md gives their columns and the meaning of every index.

namespace warm {

template <std::size_t count>
using Fields = std::array<std::string, count>;

// Designation, place, street, cadastral district, plot number.
using BuildingFields = Fields<5>;

// Four lines of name and address, then date and signature, which are left to be written by hand.
using SignatureFields = Fields<6>;

// Twelve pairs of designation and k, twelve pairs of window area and k_Feq, then k_m,Feq.
using SummaryFields = Fields<49>;

// Proof sheet for normal interior temperatures.
struct CVodeNachweisNormal {
    static constexpr char kKind = '1';
    Fields<120> m_strNachweis;
    bool m_bStreichen = false;  // the proof has failed

    void Read(RecordLines& lines);
};

// Proof sheet for low interior temperatures.
struct CVodeNachweisNiedrig {
    static constexpr char kKind = '2';
    Fields<113> m_strNachweis;
    bool m_bStreichen = false;  // the proof has failed

    void Read(RecordLines& lines);
};

// Certificate, page 1.
struct CVodeBedarfsausweisSeite1 {
    static constexpr char kKind = '3';
    BuildingFields m_strGebaeude;
    Fields<7> m_strBedarf;        // A, V, A/V, Q'_Hzul, Q''_Hzul, Q'_H, Q''_H
    Fields<3> m_strFreigestellt;  // living area, main usable area, Q**_H; no report gives them
    Fields<7> m_strBilanz;        // Q_H, Q_T, Q_I, Q_L, Q_S, A_N, V_L
    bool m_bWohnflaeche = false;
    bool m_bHauptnutzflaeche = false;
    bool m_bBilanz1 = false;  // the solar gains are stated
    bool m_bBilanz2 = false;  // the solar gains are contained in Q_T

    void Read(RecordLines& lines);
};

// Certificate, page 2: components, measures, signature.
struct CVodeBedarfsausweisSeite2 {
    static constexpr char kKind = '4';
    Fields<116> m_strBauteil;             // row by row: 4 rows of five cells, 12 of four, 8 of six
    std::string m_strGlasvorbauFlaechen;  // the numbers of the components behind a glass annex
    std::string m_strWRGGrad;             // heat-recovery rate [%]
    SignatureFields m_strUnterschrift;
    bool m_bGlasvorbau = false;
    bool m_bLueftungMitWRG = false;
    bool m_bBuero = false;
    bool m_bLueftungOhneWRG = false;

    void Read(RecordLines& lines);
};

// Certificate of the simplified proof, with signature.
struct CVodeVereinfachtSeite1 {
    static constexpr char kKind = '5';
    BuildingFields m_strGebaeude;
    SummaryFields m_strUebersicht;
    SignatureFields m_strUnterschrift;

    void Read(RecordLines& lines);
};

// Certificate for low interior temperatures, page 1.
struct CVodeNiedrigSeite1 {
    static constexpr char kKind = '6';
    BuildingFields m_strGebaeude;
    Fields<3> m_strJahresbedarf;  // A, V, Q_T
    Fields<3> m_strTransmission;  // A/V, Q'_Tzul, Q'_T

    void Read(RecordLines& lines);
};

// Certificate for low interior temperatures, page 2.
struct CVodeNiedrigSeite2 {
    static constexpr char kKind = '7';
    Fields<48> m_strKWert;  // row by row: 4 rows of three cells, 4 of two, 4 of three, 8 of two
    SignatureFields m_strUnterschrift;

    void Read(RecordLines& lines);
};

// Certificate of the simplified proof, without signature.
struct CVodeVereinfachtSeite1b {
    static constexpr char kKind = '8';
    BuildingFields m_strGebaeude;
    SummaryFields m_strUebersicht;

    void Read(RecordLines& lines);
};

// The optional data of the simplified proof.
struct CVodeFreigestellt {
    static constexpr char kKind = '9';
    Fields<5> m_strHoechstwert;  // A, V, A/V, Q'_Hzul, Q''_Hzul
    SignatureFields m_strUnterschrift;

    void Read(RecordLines& lines);
};

using CVodeRecord = std::variant<CVodeNachweisNormal, CVodeNachweisNiedrig, CVodeBedarfsausweisSeite1,
                                 CVodeBedarfsausweisSeite2, CVodeVereinfachtSeite1, CVodeNiedrigSeite1,
                                 CVodeNiedrigSeite2, CVodeVereinfachtSeite1b, CVodeFreigestellt>;

}  // namespace warm
