/*
 * Checks the views beside the main one: the look view, which a double-click on a section opens,
 * and the graphic input view. Most tests enter a column, open such a view, change something there
 * and compare the view with the document's sections. They pin down which scale changes stay in a
 * view and which reach the document, and how views follow results and edits. The last test covers
 * the frame's section list.
 */
#include <QStyleOptionComboBox>
#include "appframe/ui/frame/ScaleDialogs.h"
#include "colapp/dialogs/loads/SLoadManagerDlg.h"
#include "colapp/dialogs/system/SystemSheet.h"
#include "colapp/document/Composition.h"
#include "colapp/shell/SecondaryViews.h"
#include "tests/colapp/shell/RunningProgram.h"

namespace colapp {
namespace {

using namespace appframe;
using namespace section;
using namespace testsupport;
using testing::HasSubstr;
using testing::Not;

using Views = RunningProgram;

// Its width, after it has been checked to show each of its entries whole.
int WidthShowingEveryEntry(const QComboBox& box) {
    QStyleOptionComboBox option;
    option.initFrom(&box);
    // The edit field is the box less its frame and arrow, so this is the room the text really has.
    const QRect field = box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box);
    // Expectations that do not abort let a single run name every entry that is too long.
    for (int entry = 0; entry < box.count(); ++entry) {
        EXPECT_LE(box.fontMetrics().horizontalAdvance(box.itemText(entry)), field.width())
            << box.itemText(entry).toStdString();
    }
    return box.width();
}

// The step keeps only the pointer to the text, so pass a literal or something that outlives the
// dialog.
ModalStep ScaleForAllSections(const char* scale) {
    return On<ZScaleSettings>([scale](QDialog& dialog) {
        Type(dialog, "scale", scale);
        // The choice is not open in every case; where it is disabled, the scale goes to the
        // current section alone.
        if (IsEnabled(dialog, "allSections")) Click(dialog, "allSections");
        PressOk(dialog);
    });
}

TEST_F(Views, TheLookViewsScaleReachesTheDocumentOnlyWhenItIsTakenOver) {
    EnterHallColumn();
    const auto listsTheLookViewsScales = [this] {
        return Frame().GetAction(command::ValueScaleSettings).isVisible() &&
               Frame().GetAction(command::TakeToDocument).isVisible();
    };
    // Checked one by one, since the lambda is already false when just one of the two is hidden.
    EXPECT_FALSE(Frame().GetAction(command::ValueScaleSettings).isVisible());
    EXPECT_FALSE(Frame().GetAction(command::TakeToDocument).isVisible());
    EXPECT_TRUE(Frame().GetAction(command::ScaleSettings).isVisible());
    const double own = Section(kGeometryDrawing).GetScales().length;
    DoubleClick(View(), kGeometryDrawing);
    EXPECT_TRUE(listsTheLookViewsScales());
    ZLookView& look = *View().GetLookView();
    const double height = look.GetPages().GetLayout().pages.at(0).height;
    Choose(Frame(), "scale", "1 : 25");
    Screenshot(Frame(), "look-view");
    // A smaller denominator draws larger: at 1 : 25 the page grows to more than twice its height.
    EXPECT_GT(look.GetPages().GetLayout().pages.at(0).height, 2 * height);
    EXPECT_EQ(Section(kGeometryDrawing).GetScales().length, own);
    EXPECT_FALSE(Document().IsModified());
    // The command is still listed but disabled, which is why visibility and being offered are
    // checked separately.
    EXPECT_FALSE(IsOffered(command::ValueScaleSettings));

    Give(command::TakeToDocument);
    EXPECT_TRUE(Document().IsModified());
    Frame().ActivateView(View());
    EXPECT_FALSE(listsTheLookViewsScales());
    // Reading the scale after a reopen shows that it was written to the file, not merely held in
    // the open document.
    Reopen();
    EXPECT_EQ(Section(kGeometryDrawing).GetScales().length, 25);
}

TEST_F(Views, AScaleForAllSectionsSparesTheCrossSectionsAndShowsNothingHidden) {
    EnterCantilever();
    const double crossSections = Section(kCrossSectionsDrawing).GetScales().length;
    DoubleClick(View(), kSystemSketch);
    Give(command::ScaleSettings, ScaleForAllSections("60"));
    for (const int number : {kGeometryDrawing, kSystemSketch, kLoadsDrawing, kMx, kReinforcement}) {
        EXPECT_EQ(Section(number).GetScales().length, 60) << number;
    }
    // The geometry drawing took the 60 above although it is not among the pages; setting its scale
    // must not bring it into them.
    EXPECT_EQ(View().GetPages().SearchSection(kGeometryDrawing), nullptr);
    EXPECT_EQ(Section(kCrossSectionsDrawing).GetScales().length, crossSections);
    EXPECT_TRUE(Document().IsModified());

    DoubleClick(View(), kCrossSectionsDrawing);
    // The reverse case: set from the cross sections' own view, 7 stays with them and the system
    // sketch keeps 60.
    Give(command::ScaleSettings, ScaleForAllSections("7"));
    EXPECT_EQ(Section(kCrossSectionsDrawing).GetScales().length, 7);
    EXPECT_EQ(Section(kSystemSketch).GetScales().length, 60);

    // From the main view the same holds: 80 reaches the system sketch, while the cross sections
    // stay at 7.
    Frame().ActivateView(View());
    Give(command::ScaleSettings, ScaleForAllSections("80"));
    EXPECT_EQ(Section(kCrossSectionsDrawing).GetScales().length, 7);
    EXPECT_EQ(Section(kSystemSketch).GetScales().length, 80);
}

TEST_F(Views, TheLookViewPassesCommandsOnAndFollowsTheResults) {
    EnterCantilever();
    DoubleClick(View(), kDesignII);
    // The figure must be absent first, or finding it after the calculation would prove nothing.
    EXPECT_THAT(ShownText(*View().GetLookView()), Not(HasSubstr("46.7")));
    EXPECT_FALSE(Frame().GetAction(command::Supports).isVisible());
    Calculate();
    EXPECT_THAT(ShownText(*View().GetLookView()), HasSubstr("46.7"));
    // Confirming the options, even with nothing typed, discards the results, and the open look
    // view has to drop the figure too.
    Give(command::CalcOptions, On(PressOk));
    EXPECT_THAT(ShownText(*View().GetLookView()), Not(HasSubstr("46.7")));
}

TEST_F(Views, TheGraphicViewsScaleStaysInTheView) {
    EnterHallColumn();
    const double system = Section(kSystemSketch).GetScales().length;
    const double loads = Section(kLoadsDrawing).GetScales().length;
    Give(command::GraphicInput);
    ZMMSView& graphic = *View().GetMMSView();
    const double height = graphic.GetPages().GetLayout().pages.at(0).height;
    // The view starts at 1 : 100 for this column, so 50 enlarges the drawing and makes the page
    // higher.
    Choose(Frame(), "scale", "1 : 50.000");
    EXPECT_EQ(graphic.GetScale(), 50);
    EXPECT_GT(graphic.GetPages().GetLayout().pages.at(0).height, height);
    EXPECT_EQ(Section(kSystemSketch).GetScales().length, system);
    EXPECT_EQ(Section(kLoadsDrawing).GetScales().length, loads);
    EXPECT_FALSE(Document().IsModified());
}

TEST_F(Views, ADoubleClickInTheGraphicViewOpensTheStepOfItsElement) {
    EnterHallColumn();
    Give(command::GraphicInput);
    ZMMSView& graphic = *View().GetMMSView();
    EXPECT_EQ(TextOf(Frame(), "scale"), "1 : 100.000");
    Screenshot(Frame(), "graphic-input");
    // Cancelling leaves the column as it was for the second half of the test.
    Drive([&] { DoubleClick(graphic, kSystemSketch, kSketchElement); }, On<SystemSheet>(PressCancel));

    EXPECT_THAT(ShownText(graphic), HasSubstr("V = 600"));
    // The inner Drive answers the question that the delete button raises while the load dialog is
    // still open. "Dach" carries the vertical load of 600, so its text must vanish from the
    // drawing once OK is pressed.
    Drive([&] { DoubleClick(graphic, kLoadsDrawing, kLoadPictureElement); }, On<SLoadManagerDlg>([](QDialog& loads) {
              Choose(loads, "tree", "Dach");
              Drive([&] { Click(loads, "delete"); }, Message("Dach", QMessageBox::Yes));
              PressOk(loads);
          }));
    EXPECT_THAT(ShownText(graphic), Not(HasSubstr("V = 600")));
}

TEST_F(Views, TheSectionListKeepsItsWidthAndShowsEveryHeadlineWhole) {
    EnterCantilever();
    const int width = WidthShowingEveryEntry(Find<QComboBox>(Frame(), "sections"));
    Screenshot(Frame(), "sections-model-column");

    EnterHallColumn();
    // A creep value is entered so that the list offers the long creep headline chosen next.
    Give(command::CalcOptions, On([](QDialog& options) {
             Type(options, "creepValue", "2");
             PressOk(options);
         }));
    Choose(Frame(), "sections", "Ungew.  Ausmitte + Kriechvorverf. Wky - GRAFIK");
    // Compared with the width under the model column: the box must not resize with its entries or
    // the chosen one.
    EXPECT_EQ(WidthShowingEveryEntry(Find<QComboBox>(Frame(), "sections")), width);
    Screenshot(Frame(), "sections-general");
}

}  // namespace
}  // namespace colapp
