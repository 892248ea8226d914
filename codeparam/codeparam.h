#pragma once

// The national parameters of Eurocode 2 (ENV 1992-1-1 with the German application rules). No function can fail.

extern "C" {

// Partial factors of permanent actions: favourable, unfavourable.
void GetGammaEinwG(double* gammaG1, double* gammaG2) noexcept;
// The same in the accidental situation.
void GetGammaEinwG_A(double* gammaGA) noexcept;
// Partial factors of variable actions by the exact rule, as two pairs of favourable and unfavourable.
void GetGammaEinwQ(double* gammaQ1, double* gammaQ2, double* gammaQ3, double* gammaQ4) noexcept;
// The same by the simplified rule: one variable action alone, several together.
void GetGammaEinwQ_V(double* gammaV1, double* gammaV2) noexcept;

// Combination coefficients. Category 1 dwellings and offices, 2 assembly rooms and garages, 3 sales rooms, 4 wind,
// 5 snow; 6 and any other number stand for all other actions.
void GetKombbeiwerteQ(int category, double* psi0, double* psi1, double* psi2) noexcept;

// Final creep coefficient for the notional size h0 [mm]; `dry` is 1 for a dry climate and 0 for a humid one.
// The values are those for loading at 28 days, whatever `age` [days] is.
double GetEndkriechzahl(double h0, int age, int dry) noexcept;

// Least inclination of the imperfection [rad], with and without second-order effects.
double Ni_min_with_2_ord() noexcept;
double Ni_min_without_2_ord() noexcept;

// Least ratio of longitudinal reinforcement to concrete area of a column (a fraction, not %).
double Stuetz_min() noexcept;
double Lambda_maximum() noexcept;

// Equivalent first-order moment [kNm] at a point with the forces (M, N) of a non-sway column whose ends carry
// (M0, N0) and (M1, N1); compression is negative. Gives M itself for a laterally loaded column, when an end is
// not compressed, and at an end.
double Calculation_M_1(double M, double N, int laterallyLoaded, double M0, double N0, double M1, double N1) noexcept;
}
