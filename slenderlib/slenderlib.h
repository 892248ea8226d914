// The model-column method of Eurocode 2 (ENV 1992-1-1, 4.3.5): slenderness limits, imperfection, second-order and
// creep eccentricities, minimum moments, and the input of the section design.
//
// Units: m, m², m⁴, kN, kNm, strengths and moduli in N/mm², unless a parameter says otherwise; compression is
// negative. Arrays over all cases hold case after case, each with its n points from one column end to the other.
// The functions keep no state and no pointer, and are reentrant.
#pragma once

#include "slenderlib/ExchangeRecords.h"

namespace slenderlib {

// `sectionType`; any other number stands for a section that is neither.
inline constexpr int kRectangle = 1;
inline constexpr int kCircle = 2;

// `climate`
inline constexpr int kDryClimate = 1;
inline constexpr int kHumidClimate = 2;

// What ModKon writes into the status record when the axial force exceeds the section's resistance (with flag 1).
inline constexpr int kModuleCode = 40;
inline constexpr int kAxialResistanceExceeded = 3;

// The creep status of a point.
inline constexpr int kCreepComputed = 0;
inline constexpr int kCreepAboveEulerLoad = 1;  // ec is set to the cap
inline constexpr int kCreepCapped = 2;
inline constexpr int kCreepWithoutCompression = 3;
inline constexpr int kCreepNotConsidered = 4;  // it adds no more than 10 % anywhere in the case

// The least axial force [kN] that counts as compression of a column end or of a case's points; below it a case is
// hardly compressed.
inline constexpr double kLeastCompression = 0.005;

// Why lambda_crit did not examine a case.
inline constexpr double kCritSway = -1;
inline constexpr double kCritLaterallyLoaded = -2;
inline constexpr double kCritNotCompressed = -3;
inline constexpr double kCritHardlyCompressed = -4;

}  // namespace slenderlib

extern "C" {

// The design moments of one direction (1: My, 2: Mx) at every point of every case, with imperfection, second-order
// and creep eccentricity, or with the minimum end moments where a braced column is below its critical slenderness.
// Writes N and this direction's moment of `out`, and this direction's half of `eccentricities`. After an error in
// `status` the outputs are incomplete.
//
// Per case: skip, lambdaCrit, laterallyLoaded, minMomentFirst, minMomentLast. Per point of one case: Nperm, Mperm.
// Per point of all cases: forces, creepStatus, eccentricities, out. h is the depth in this direction, a the bars'
// edge distance in it, b the other extent. columnLength, beta, endType, kA, kB and pointPositions have no effect.
void MomentenII_Ordnung(int caseCount, int n, const ModelPointForces* forces, int direction, double columnLength,
                        double beta, int endType, double kA, double kB, double l0, double l0Other, int nonSway,
                        const int* skip, double lambda, int curvatureAlways, const double* lambdaCrit,
                        const int* laterallyLoaded, double Ac, double h, double a, double b, int sectionType,
                        double AsPrev, double I, double fcd, double Ecd, double fyd, double Es, double alpha, int pass,
                        DesignStatusRecord* status, const int* pointPositions, double structureHeight,
                        double memberCount, double gammaC, const double* Nperm, const double* Mperm, int climate,
                        int userCreep, double creepValue, int secondOrder, int* creepStatus, double* phiOut,
                        ModelEccentricities* eccentricities, int* minMomentFirst, int* minMomentLast,
                        ModelPointForces* out);

// Prepares the design of one point from its first-order and design forces. flagA and flagB are those of test_okolo.
// Returns 1 for two uniaxial sets (set 0 with Mx, set 1 with My), 0 for one biaxial set, and −1 when the section is
// neither rectangle nor circle and a flag is set.
int inputs_for_dimensioning(int flagA, int flagB, int sectionType, double sizeX, double sizeY,
                            const ModelPointForces* first, const ModelPointForces* design,
                            const ModelEccentricities* ecc, const ModelSectionRecord* section, DesignInputPair* pair);

// 1 when the two directions may be designed separately (4.3.5.6.4), else 0.
int sectors(float N, float Mx, float My, float sizeX, float sizeY);

// The 2·nx + 2·(ny − 2) bars of a rectangle: bottom and top pairs along x, then left and right pairs along y.
void GetBewehrDef_t(const ModelSectionRecord* section, BarRecord* bars);

// The one ring of a circle. Returns 0.
int GetBewehrDefCir_t(const ModelSectionRecord* section, BarRecord* bars);

// The critical slenderness 25·(2 − e01/e02) from the forces at the two ends, or a negative slenderlib::kCrit… code.
double lambda_crit(int nonSway, int laterallyLoaded, double M1, double N1, double M2, double N2);

// Per case: whether the column lacks compression throughout, whether there is a moment Mx (flagA) and a moment My
// (flagB).
void test_okolo(const ModelPointForces* forces, int count, int n, int* notCompressed, int* flagA, int* flagB);

// The second-order eccentricity e2 of one point. N is in MN. Pass 0 takes K2 = 1; later passes derive K2 from the
// steel area AsPrev and report an axial force beyond the resistance in `status`, which every call writes.
double ModKon(double e0, double ea, double N, double l0, double h, double a, double Ac, double i, double Ieff,
              double fcd, double Ecd, double fyd, double Es, double alpha, int pass, double AsPrev, int curvatureAlways,
              int sectionType, DesignStatusRecord* status);

// The balanced axial force [MN, positive] of a circle with its bars at a from the edge. epsYd is in ‰.
double ci_n_bal(double epsYd, double R, double a, double fc);

// The creep coefficient and the creep eccentricity, at most `cap`, under the long-term forces Nperm and Mperm.
void creep(double Ecm, double I, double l0, double Nperm, double Mperm, double h, double b, int sectionType, double ea,
           double cap, int climate, int userCreep, double userValue, double* phi, double* ec, int* status);

// Raises *M to |N|·h/20 in a braced column that is no more slender than lambdaCrit.
void h_20(int nonSway, int enable, float N, double h, double lambdaCrit, double lambda, float* M, int* applied);

// What remains of a rectangle's extent h for the separate check of the other direction, when M cracks it.
double h_s(int sectionType, float N, float M, double h, double ea);

// M, increased in size by |N|·(|e1| + |e2|).
double Calculation_M_tot(double N, double M, double e1, double e2);

// The lengths at the ends A and B that lie outside the buckling length beta·l. Returns 0, or 1 to 5 when beta or the
// stiffnesses do not suit that endType, 6 for an unknown endType, 7 to 9 when the lengths do not fit the column.
int Calculation_la_lb(double l, double beta, int endType, double kA, double kB, double* la, double* lb);
}
