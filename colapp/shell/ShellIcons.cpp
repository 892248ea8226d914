#include "colapp/shell/ShellIcons.h"

#include "appframe/ui/frame/Icons.h"

namespace colapp {

using namespace appframe::icon;

QIcon ProgramIcon() {
    return Make({Box({0.5, 0.5, 23, 23}, kBlue, kNone),
                 Shape({{9, 9}, {15, 9}, {15, 19}, {19, 19}, {19, 22}, {5, 22}, {5, 19}, {9, 19}}, kPaper, kNone),
                 Line({{10.7, 10}, {10.7, 20.5}}, kRed, 0.8), Line({{13.3, 10}, {13.3, 20.5}}, kRed, 0.8),
                 Shape({{11, 2}, {13, 2}, {13, 4.5}, {15, 4.5}, {12, 8}, {9, 4.5}, {11, 4.5}}, kYellow, kNone)});
}

QIcon CalculateIcon() {
    Figures calculator{Box({4.5, 2.5, 15, 19}, kGrey), Box({7, 5, 10, 4}, kGreen, kNone)};
    for (const double y : {11.0, 14.3, 17.6}) {
        for (const double x : {7.0, 10.8, 14.6}) calculator.push_back(Box({x, y, 2.4, 2}, kInk, kNone));
    }
    return Make(calculator);
}

}  // namespace colapp
