// The thirteen kinds of load. Each gives its values their names; ZPLR_Last knows how each kind behaves. The setters
// return the load, so that one can be filled in one expression.
#pragma once

#include "colapp/model/loads/ZPLR_Last.h"

namespace colapp {

// Self weight, as the unit weight E [kN/m³].
class ZPLR_Eigengewicht final : public ZPLR_Last {
public:
    static constexpr std::string_view kClassName = "ZPLR_Eigengewicht";

    ZPLR_Eigengewicht() : ZPLR_Last(LoadKind::Eigengewicht) { SetE(25.0f); }

    float GetE() const { return values_[0]; }
    ZPLR_Eigengewicht& SetE(float value) {
        values_[0] = value;
        return *this;
    }
};

// A force along the axis [kN].
class ZPLR_VertikalLast final : public ZPLR_Last {
public:
    static constexpr std::string_view kClassName = "ZPLR_VertikalLast";

    ZPLR_VertikalLast() : ZPLR_Last(LoadKind::VertikalLast) {}

    float GetV() const { return values_[0]; }
    ZPLR_VertikalLast& SetV(float value) {
        values_[0] = value;
        return *this;
    }
};

// Forces across the axis [kN].
class ZPLR_HorizontalLast final : public ZPLR_Last {
public:
    static constexpr std::string_view kClassName = "ZPLR_HorizontalLast";

    ZPLR_HorizontalLast() : ZPLR_Last(LoadKind::HorizontalLast) {}

    float GetHx() const { return values_[0]; }
    float GetHy() const { return values_[1]; }
    ZPLR_HorizontalLast& SetHx(float value) {
        values_[0] = value;
        return *this;
    }
    ZPLR_HorizontalLast& SetHy(float value) {
        values_[1] = value;
        return *this;
    }
};

// Moments at a node [kNm].
class ZPLR_EinzelMoment final : public ZPLR_Last {
public:
    static constexpr std::string_view kClassName = "ZPLR_EinzelMoment";

    ZPLR_EinzelMoment() : ZPLR_Last(LoadKind::EinzelMoment) {}

    float GetMx() const { return values_[0]; }
    float GetMy() const { return values_[1]; }
    ZPLR_EinzelMoment& SetMx(float value) {
        values_[0] = value;
        return *this;
    }
    ZPLR_EinzelMoment& SetMy(float value) {
        values_[1] = value;
        return *this;
    }
};

// A line load in x [kN/m], linear from _o at VonKnoten to _u at BisKnoten.
class ZPLR_LinienLast_X final : public ZPLR_Last {
public:
    static constexpr std::string_view kClassName = "ZPLR_LinienLast_X";

    ZPLR_LinienLast_X() : ZPLR_Last(LoadKind::LinienLast_X) {}

    float GetLX_o() const { return values_[0]; }
    float GetLX_u() const { return values_[1]; }
    ZPLR_LinienLast_X& SetLX_o(float value) {
        values_[0] = value;
        return *this;
    }
    ZPLR_LinienLast_X& SetLX_u(float value) {
        values_[1] = value;
        return *this;
    }
};

// The same in y.
class ZPLR_LinienLast_Y final : public ZPLR_Last {
public:
    static constexpr std::string_view kClassName = "ZPLR_LinienLast_Y";

    ZPLR_LinienLast_Y() : ZPLR_Last(LoadKind::LinienLast_Y) {}

    float GetLY_o() const { return values_[0]; }
    float GetLY_u() const { return values_[1]; }
    ZPLR_LinienLast_Y& SetLY_o(float value) {
        values_[0] = value;
        return *this;
    }
    ZPLR_LinienLast_Y& SetLY_u(float value) {
        values_[1] = value;
        return *this;
    }
};

// The same along the axis.
class ZPLR_LinienLast_Z final : public ZPLR_Last {
public:
    static constexpr std::string_view kClassName = "ZPLR_LinienLast_Z";

    ZPLR_LinienLast_Z() : ZPLR_Last(LoadKind::LinienLast_Z) {}

    float GetLZ_o() const { return values_[0]; }
    float GetLZ_u() const { return values_[1]; }
    ZPLR_LinienLast_Z& SetLZ_o(float value) {
        values_[0] = value;
        return *this;
    }
    ZPLR_LinienLast_Z& SetLZ_u(float value) {
        values_[1] = value;
        return *this;
    }
};

// Temperature differences across the section [°C].
class ZPLR_Temperature final : public ZPLR_Last {
public:
    static constexpr std::string_view kClassName = "ZPLR_Temperature";

    ZPLR_Temperature() : ZPLR_Last(LoadKind::Temperature) {}

    float GetDTX() const { return values_[0]; }
    float GetDTY() const { return values_[1]; }
    ZPLR_Temperature& SetDTX(float value) {
        values_[0] = value;
        return *this;
    }
    ZPLR_Temperature& SetDTY(float value) {
        values_[1] = value;
        return *this;
    }
};

// An imposed rotation about x [rad] and displacement in x [m] of a support.
class ZPLR_Zwangsverformung_X final : public ZPLR_Last {
public:
    static constexpr std::string_view kClassName = "ZPLR_Zwangsverformung_X";

    ZPLR_Zwangsverformung_X() : ZPLR_Last(LoadKind::Zwangsverformung_X) {}

    float GetZX_phi() const { return values_[0]; }
    float GetZX_v() const { return values_[1]; }
    ZPLR_Zwangsverformung_X& SetZX_phi(float value) {
        values_[0] = value;
        return *this;
    }
    ZPLR_Zwangsverformung_X& SetZX_v(float value) {
        values_[1] = value;
        return *this;
    }
};

// An imposed rotation about y [rad] and displacement in y [m] of a support.
class ZPLR_Zwangsverformung_Y final : public ZPLR_Last {
public:
    static constexpr std::string_view kClassName = "ZPLR_Zwangsverformung_Y";

    ZPLR_Zwangsverformung_Y() : ZPLR_Last(LoadKind::Zwangsverformung_Y) {}

    float GetZY_phi() const { return values_[0]; }
    float GetZY_v() const { return values_[1]; }
    ZPLR_Zwangsverformung_Y& SetZY_phi(float value) {
        values_[0] = value;
        return *this;
    }
    ZPLR_Zwangsverformung_Y& SetZY_v(float value) {
        values_[1] = value;
        return *this;
    }
};

// An inclination of the axis [m/m].
class ZPLR_Schiefstellung final : public ZPLR_Last {
public:
    static constexpr std::string_view kClassName = "ZPLR_Schiefstellung";

    ZPLR_Schiefstellung() : ZPLR_Last(LoadKind::Schiefstellung) {}

    float GetVx() const { return values_[0]; }
    float GetVy() const { return values_[1]; }
    ZPLR_Schiefstellung& SetVx(float value) {
        values_[0] = value;
        return *this;
    }
    ZPLR_Schiefstellung& SetVy(float value) {
        values_[1] = value;
        return *this;
    }
};

// The amplitudes of an initial bow [m].
class ZPLR_Vorverformung final : public ZPLR_Last {
public:
    static constexpr std::string_view kClassName = "ZPLR_Vorverformung";

    ZPLR_Vorverformung() : ZPLR_Last(LoadKind::Vorverformung) {}

    float GetEx() const { return values_[0]; }
    float GetEy() const { return values_[1]; }
    ZPLR_Vorverformung& SetEx(float value) {
        values_[0] = value;
        return *this;
    }
    ZPLR_Vorverformung& SetEy(float value) {
        values_[1] = value;
        return *this;
    }
};

// The model column's moments at the head (_o) and at the foot (_u) [kNm].
class ZPLR_EndeMomente final : public ZPLR_Last {
public:
    static constexpr std::string_view kClassName = "ZPLR_EndeMomente";

    ZPLR_EndeMomente() : ZPLR_Last(LoadKind::EndeMomente) {}

    float GetMx_o() const { return values_[0]; }
    float GetMx_u() const { return values_[1]; }
    float GetMy_o() const { return values_[2]; }
    float GetMy_u() const { return values_[3]; }
    ZPLR_EndeMomente& SetMx_o(float value) {
        values_[0] = value;
        return *this;
    }
    ZPLR_EndeMomente& SetMx_u(float value) {
        values_[1] = value;
        return *this;
    }
    ZPLR_EndeMomente& SetMy_o(float value) {
        values_[2] = value;
        return *this;
    }
    ZPLR_EndeMomente& SetMy_u(float value) {
        values_[3] = value;
        return *this;
    }
};

}  // namespace colapp
