/*
 * Supplies the texts and shortcuts of the commands that a frame offers by default. The frame's
 * constructor passes each entry to DefineCommand, which turns it into an action; what a command
 * does is bound separately through OnCommand, under the same id. An entry here therefore only
 * gives a command its appearance, and without a handler its action stays visible but greyed.
 */
#include "appframe/ui/frame/StandardCommands.h"

namespace appframe {

// Builds a new list at each call, so a caller may change its copy. An entry's place in the list
// does not set its place in a menu, as menus name their commands by id.
std::vector<CommandDescription> StandardCommands() {
    using namespace command;
    // The & marks the key that picks an entry in an open menu, so it should differ within one menu
    // but may recur in another. Shortcuts hold for the whole window and must be unique, since Qt
    // runs neither of two actions that share one. An entry without a shortcut gets an empty one.
    // The closing " …" is cut off again for the tooltip: "Speichern &unter …" becomes "Speichern
    // unter".
    return {
        {FileNew, "&Neu", "Legt eine neue Position an.", Qt::CTRL | Qt::Key_N},
        {FileOpen, "Ö&ffnen …", "Öffnet eine Position.", Qt::CTRL | Qt::Key_O},
        {OpenDocumentFile, "D&okument laden …", "Öffnet ein gespeichertes Dokument."},
        {FileClose, "S&chließen", "Schließt die Position mit allen ihren Fenstern.", Qt::CTRL | Qt::Key_W},
        {FileSave, "&Speichern", "Speichert die Position.", Qt::CTRL | Qt::Key_S},
        {FileSaveAs, "Speichern &unter …", "Speichert die Position unter einem neuen Namen.",
         Qt::CTRL | Qt::SHIFT | Qt::Key_S},
        {PageSetup, "Seite &einrichten …", "Ändert die Seitenränder des Dokuments."},
        {Preview, "Seiten&ansicht …", "Zeigt die Seiten so, wie sie gedruckt werden."},
        {Print, "&Drucken …", "Druckt das Dokument.", Qt::CTRL | Qt::Key_P},
        {PrintToPdf, "Als &PDF drucken …", "Schreibt das Dokument in eine PDF-Datei.",
         Qt::CTRL | Qt::SHIFT | Qt::Key_P},
        {Exit, "&Beenden", "Beendet das Programm.", Qt::CTRL | Qt::Key_Q},

        {EditCut, "&Ausschneiden", "Verschiebt die Markierung in die Zwischenablage."},
        {EditCopy, "&Kopieren", "Kopiert die Markierung in die Zwischenablage."},
        {EditPaste, "E&infügen", "Fügt den Inhalt der Zwischenablage ein."},

        {EditPosition, "&Position und Positionstext …", "Ändert den Namen der Position und den Text unter ihm.",
         Qt::Key_F2},
        {ChooseSections, "&Abschnitte auswählen …", "Legt fest, welche Abschnitte gedruckt werden."},
        {DocumentSettings, "&Schriften …", "Ändert die Schriften des Dokuments."},
        {ScaleSettings, "&Maßstab …", "Ändert den Maßstab der Zeichnungen."},
        {ValueScaleSettings, "&Wertemaßstab …", "Ändert den Maßstab, in dem die Ergebnisse aufgetragen werden."},
        {TakeToDocument, "Maßstab ins &Dokument übernehmen", "Übernimmt die Maßstäbe dieser Ansicht in das Dokument."},

        {FirstPage, "&Erste Seite", "Zeigt die erste Seite.", Qt::CTRL | Qt::Key_Home},
        {PreviousPage, "V&orige Seite", "Zeigt die vorige Seite.", Qt::CTRL | Qt::Key_PageUp},
        {NextPage, "&Nächste Seite", "Zeigt die nächste Seite.", Qt::CTRL | Qt::Key_PageDown},
        {LastPage, "&Letzte Seite", "Zeigt die letzte Seite.", Qt::CTRL | Qt::Key_End},
        {ZoomIn, "&Vergrößern", "Vergrößert die Anzeige.", Qt::CTRL | Qt::Key_Plus},
        {ZoomOut, "Ver&kleinern", "Verkleinert die Anzeige.", Qt::CTRL | Qt::Key_Minus},
        {FullView, "Gesam&tansicht", "Passt das ganze Blatt in das Fenster ein.", Qt::CTRL | Qt::Key_0},
        {GraphicInput, "&Grafische Eingabe", "Öffnet die Zeichnung, in der ein Doppelklick die Eingabe ändert.",
         Qt::Key_F4},
        {ShowAssistant, "Eingabe&assistent", "Blendet den Eingabeassistenten ein oder aus."},
        {ShowToolBar, "&Symbolleiste", "Blendet die Symbolleiste ein oder aus."},
        {ShowStatusBar, "Stat&uszeile", "Blendet die Statuszeile ein oder aus."},

        {WindowTile, "&Nebeneinander", "Ordnet die Fenster nebeneinander an."},
        {WindowCascade, "Über&lappend", "Ordnet die Fenster überlappend an."},

        {ContextHelp, "&Direkthilfe", "Erklärt das Element, das als nächstes angeklickt wird.", Qt::SHIFT | Qt::Key_F1},
        {About, "&Info …", "Zeigt Namen und Version des Programms."},
    };
}

}  // namespace appframe
