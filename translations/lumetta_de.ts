<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Canvas</name>
    <message>
        <source>This object is locked.  Press Yes to unlock.</source>
        <translation>Dieses Objekt ist gesperrt.  Klicken Sie auf Ja, um es zu entsperren.</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this graphics object (%1)?</source>
        <translation>Möchten Sie dieses Grafikobjekt (%1) wirklich löschen?</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>Stands for the text of a text object that has none, in the question before it is deleted</extracomment>
        <translation>leer</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this text object (%1)?</source>
        <translation>Möchten Sie dieses Textobjekt (%1) wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this bar code object?</source>
        <translation>Möchten Sie dieses Strichcodeobjekt wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Postnet object?</source>
        <translation>Möchten Sie dieses Postnet-Objekt wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Circle/Oval object?</source>
        <translation>Möchten Sie dieses Kreis-/Ovalobjekt wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Square/Rectangle object?</source>
        <translation>Möchten Sie dieses Quadrat-/Rechteckobjekt wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Line object?</source>
        <translation>Möchten Sie dieses Linienobjekt wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Rotatable Text object?</source>
        <translation>Möchten Sie dieses drehbare Textobjekt wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete these %1 objects?</source>
        <translation>Möchten Sie diese %1 Objekte wirklich löschen?</translation>
    </message>
    <message>
        <source>%1 of the %2 objects could not be placed: the form has no room for more objects of their kind. Nothing was pasted.</source>
        <translation>%1 der %2 Objekte konnten nicht platziert werden: Das Formular hat keinen Platz für weitere Objekte ihrer Art. Es wurde nichts eingefügt.</translation>
    </message>
    <message>
        <source>The clipboard holds no objects that can be pasted.</source>
        <translation>Die Zwischenablage enthält keine Objekte, die eingefügt werden können.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>lumetta: unknown option &apos;%1&apos; (try &apos;lumetta --help&apos;)</source>
        <translation>lumetta: unbekannte Option &apos;%1&apos; (siehe &apos;lumetta --help&apos;)</translation>
    </message>
    <message>
        <source>lumetta: only one form file can be opened at a time (try &apos;lumetta --help&apos;)</source>
        <translation>lumetta: es kann nur eine Formulardatei auf einmal geöffnet werden (siehe &apos;lumetta --help&apos;)</translation>
    </message>
    <message>
        <source>Usage: lumetta [FORM.frm]
       lumetta print [options] FORM.frm
       lumetta stocks [TEXT]
       lumetta --help | --version

Sorvane Lumetta designs business cards, post cards and labels and prints whole sheets of them.

  FORM.frm     open this form file in the Form Editor
  print ...    print a form without opening a window (lumetta print --help)
  stocks TEXT  list the label stocks of the catalogue whose vendor, product number or
               description match every word of TEXT (all of them without TEXT)
  --help, -h   show this text and exit
  --version    show the program&apos;s version and exit

The program reads lumetta.ini (settings), DEFAULT.fmt (the sheet format at start) and
lumetta.hlp (help) from its own directory; installed, from ~/.config/lumetta/ first and
then from its shipped copies (see &apos;man lumetta&apos;).
</source>
        <translation>Aufruf: lumetta [FORMULAR.frm]
        lumetta print [Optionen] FORMULAR.frm
        lumetta stocks [TEXT]
        lumetta --help | --version

Sorvane Lumetta gestaltet Visitenkarten, Postkarten und Etiketten und druckt ganze Bögen davon.

  FORMULAR.frm  diese Formulardatei im Formulareditor öffnen
  print ...     ein Formular drucken, ohne ein Fenster zu öffnen (lumetta print --help)
  stocks TEXT   die Etikettenbögen des Katalogs auflisten, deren Hersteller, Artikelnummer oder
                Beschreibung jedes Wort von TEXT enthält (ohne TEXT alle)
  --help, -h    diesen Text zeigen und beenden
  --version     die Version des Programms zeigen und beenden

Das Programm liest lumetta.ini (Einstellungen), DEFAULT.fmt (das Bogenformat beim Start) und
lumetta.hlp (Hilfe) aus seinem eigenen Verzeichnis; installiert zuerst aus ~/.config/lumetta/
und dann aus seinen mitgelieferten Kopien (siehe &apos;man lumetta&apos;).
</translation>
    </message>
    <message>
        <source>usage: lumetta stocks [--notes] [TEXT]
Lists the label stocks whose vendor, product number or description match every word
of TEXT, one a line: vendor, product, description, label size, layout (columns x rows)
and paper, separated by tabs. Stocks that cannot be applied say why.
  --notes   also say which template files and templates were skipped, and why
</source>
        <translation>Aufruf: lumetta stocks [--notes] [TEXT]
Listet die Etikettenbögen, deren Hersteller, Artikelnummer oder Beschreibung jedes Wort
von TEXT enthält, einen je Zeile: Hersteller, Artikel, Beschreibung, Etikettengröße,
Anordnung (Spalten x Zeilen) und Papier, durch Tabulatoren getrennt. Bögen, die nicht
verwendet werden können, sagen warum.
  --notes   auch sagen, welche Vorlagendateien und Vorlagen übergangen wurden, und warum
</translation>
    </message>
    <message>
        <source>lumetta stocks: unknown option %1</source>
        <translation>lumetta stocks: unbekannte Option %1</translation>
    </message>
    <message>
        <source>lumetta stocks: no label templates were found; looked in:</source>
        <translation>lumetta stocks: es wurden keine Etikettenvorlagen gefunden; gesucht in:</translation>
    </message>
    <message>
        <source>lumetta stocks: no stock matches &quot;%1&quot;</source>
        <translation>lumetta stocks: kein Etikettenbogen passt zu „%1“</translation>
    </message>
</context>
<context>
    <name>Edit</name>
    <message>
        <source>New Text Object</source>
        <translation>Neues Textobjekt</translation>
    </message>
    <message>
        <source>New Bar Code</source>
        <translation>Neuer Strichcode</translation>
    </message>
    <message>
        <source>New PostNet Code</source>
        <translation>Neuer PostNet-Code</translation>
    </message>
    <message>
        <source>New Rectangle</source>
        <translation>Neues Rechteck</translation>
    </message>
    <message>
        <source>New Oval</source>
        <translation>Neues Oval</translation>
    </message>
    <message>
        <source>New Line</source>
        <translation>Neue Linie</translation>
    </message>
    <message>
        <source>New Rotated Text</source>
        <translation>Neuer gedrehter Text</translation>
    </message>
    <message>
        <source>New Image</source>
        <translation>Neues Bild</translation>
    </message>
    <message>
        <source>New Object</source>
        <translation>Neues Objekt</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>Move Line End</source>
        <translation>Linienende verschieben</translation>
    </message>
    <message>
        <source>Snap to Grid</source>
        <translation>Am Raster ausrichten</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>Remove Object</source>
        <translation>Objekt entfernen</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Font Style</source>
        <translation>Schriftstil</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Text Colour</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Rahmenbreite</translation>
    </message>
    <message>
        <source>Border Style</source>
        <translation>Rahmenstil</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>Border Colour</source>
        <translation>Rahmenfarbe</translation>
    </message>
    <message>
        <source>Fill Colour</source>
        <translation>Füllfarbe</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Linienbreite</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Linienstil</translation>
    </message>
    <message>
        <source>Line Colour</source>
        <translation>Linienfarbe</translation>
    </message>
    <message>
        <source>Import Image</source>
        <translation>Bild importieren</translation>
    </message>
    <message>
        <source>Load Image</source>
        <translation>Bild laden</translation>
    </message>
    <message>
        <source>Rotate Image</source>
        <translation>Bild drehen</translation>
    </message>
    <message>
        <source>Reproportion</source>
        <translation>Seitenverhältnis wiederherstellen</translation>
    </message>
    <message>
        <source>Symbology</source>
        <translation>Symbologie</translation>
    </message>
    <message>
        <source>Show Text</source>
        <translation>Text zeigen</translation>
    </message>
    <message>
        <source>Module Size</source>
        <translation>Modulgröße</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Fehlerkorrektur</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Standard Format</source>
        <translation>Standardformat</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>Form Editor</source>
        <translation>Formulareditor</translation>
    </message>
    <message>
        <source>%1 in</source>
        <extracomment>A length in inches in the status bar</extracomment>
        <translation>%1 Zoll</translation>
    </message>
    <message>
        <source>%1 objects   %2 × %3</source>
        <translation>%1 Objekte   %2 × %3</translation>
    </message>
    <message>
        <source>Welcome to Sorvane Lumetta.</source>
        <translation>Willkommen bei Sorvane Lumetta.</translation>
    </message>
    <message>
        <source>To create a form, first select the format from the Formats menu, then simply pick the &apos;objects&apos; from the Objects menu or tool bar, one at the time.  Objects can be text boxes, images, frames, circles, lines, bar codes, etc.  When the object has been picked, you can drag it to its position, re-size it, and give it special effects, such as fonts, alignment, color, etc.  </source>
        <translation>Um ein Formular zu erstellen, wählen Sie zuerst das Format im Menü Formate und nehmen dann einfach die &apos;Objekte&apos; nacheinander aus dem Menü Objekte oder der Werkzeugleiste.  Objekte können Textfelder, Bilder, Rahmen, Kreise, Linien, Strichcodes usw. sein.  Ist ein Objekt gewählt, können Sie es an seine Position ziehen, seine Größe ändern und ihm besondere Effekte geben, etwa Schriften, Ausrichtung, Farbe usw.  </translation>
    </message>
    <message>
        <source>Front</source>
        <extracomment>The side tabs above the canvas: the front and the back of a two-sided form</extracomment>
        <translation>Vorderseite</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Rückseite</translation>
    </message>
    <message>
        <source>The changes have not been saved.  OK to discard?</source>
        <translation>Die Änderungen wurden nicht gespeichert.  Mit OK verwerfen?</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Title of the question before the window closes with unsaved changes</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Position and Size</source>
        <translation>Position und Größe</translation>
    </message>
    <message>
        <source> in</source>
        <extracomment>The unit after a length in inches</extracomment>
        <translation> Zoll</translation>
    </message>
    <message>
        <source>&amp;X:</source>
        <translation>&amp;X:</translation>
    </message>
    <message>
        <source>&amp;Y:</source>
        <translation>&amp;Y:</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Breite:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Höhe:</translation>
    </message>
    <message>
        <source>The size of a text follows its caption and font.</source>
        <translation>Die Größe eines Textes folgt seinem Inhalt und seiner Schrift.</translation>
    </message>
    <message>
        <source>First record</source>
        <translation>Erster Datensatz</translation>
    </message>
    <message>
        <source>Previous record</source>
        <translation>Vorheriger Datensatz</translation>
    </message>
    <message>
        <source>Record (label) shown on the canvas</source>
        <translation>Auf der Zeichenfläche gezeigter Datensatz (Etikett)</translation>
    </message>
    <message>
        <source>Next record</source>
        <translation>Nächster Datensatz</translation>
    </message>
    <message>
        <source>Last record</source>
        <translation>Letzter Datensatz</translation>
    </message>
    <message>
        <source>Import file not found: %1</source>
        <translation>Importdatei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>No import file chosen (Print Control)</source>
        <translation>Keine Importdatei gewählt (Drucksteuerung)</translation>
    </message>
    <message>
        <source>of %1%2</source>
        <extracomment>After the record number: &quot;of 30&quot; records; %2 is &quot;...&quot; while they are still counted</extracomment>
        <translation>von %1%2</translation>
    </message>
    <message>
        <source>label</source>
        <extracomment>After the number of the label shown when the form prints no import file</extracomment>
        <translation>Etikett</translation>
    </message>
</context>
<context>
    <name>Formats</name>
    <message>
        <source>%1: No such file or directory</source>
        <translation>%1: Datei oder Verzeichnis nicht gefunden</translation>
    </message>
    <message>
        <source>%1: Not a regular file</source>
        <translation>%1: keine reguläre Datei</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>Grid</name>
    <message>
        <source>1/2 inch &amp;L</source>
        <translation>1/2 Zoll &amp;L</translation>
    </message>
    <message>
        <source>1/4 inch &amp;M</source>
        <translation>1/4 Zoll &amp;M</translation>
    </message>
    <message>
        <source>1/8 inch &amp;S</source>
        <translation>1/8 Zoll &amp;S</translation>
    </message>
    <message>
        <source>1/16 inch &amp;VS</source>
        <translation>1/16 Zoll &amp;VS</translation>
    </message>
    <message>
        <source>&amp;1 cm </source>
        <translation>&amp;1 cm </translation>
    </message>
    <message>
        <source>1/&amp;2 cm</source>
        <translation>1/&amp;2 cm</translation>
    </message>
    <message>
        <source>1/&amp;4 cm</source>
        <translation>1/&amp;4 cm</translation>
    </message>
    <message>
        <source>1/&amp;8 cm</source>
        <translation>1/&amp;8 cm</translation>
    </message>
    <message>
        <source>Customize (inches)</source>
        <translation>Anpassen (Zoll)</translation>
    </message>
    <message>
        <source>Customize (cm)</source>
        <translation>Anpassen (cm)</translation>
    </message>
    <message>
        <source>&amp;Disabled</source>
        <translation>&amp;Deaktiviert</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>Enter grid size in inches.</source>
        <translation>Geben Sie die Rastergröße in Zoll ein.</translation>
    </message>
    <message>
        <source>Enter grid size in centimeters.</source>
        <translation>Geben Sie die Rastergröße in Zentimetern ein.</translation>
    </message>
    <message>
        <source>Grid Size</source>
        <translation>Rastergröße</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Version %1%2&lt;br&gt;Qt %3 (built with Qt %4)</source>
        <translation>Version %1%2&lt;br&gt;Qt %3 (erstellt mit Qt %4)</translation>
    </message>
    <message>
        <source>A card and label maker: design one card or label and print whole sheets of it.</source>
        <translation>Ein Programm für Karten und Etiketten: eine Karte oder ein Etikett gestalten und ganze Bögen davon drucken.</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later), with no warranty.</source>
        <translation>Freie Software unter der GNU General Public License, Version 3 oder später (GPL-3.0-or-later), ohne jede Gewährleistung.</translation>
    </message>
    <message>
        <source>Libraries and their licences</source>
        <translation>Bibliotheken und ihre Lizenzen</translation>
    </message>
    <message>
        <source>About Sorvane Lumetta</source>
        <translation>Über Sorvane Lumetta</translation>
    </message>
    <message>
        <source>For technical support.....</source>
        <translation>Zur technischen Unterstützung.....</translation>
    </message>
    <message>
        <source>During the first 90 days after purchase, technical support is available by telephone at %1 and by e-mail at %2.</source>
        <translation>In den ersten 90 Tagen nach dem Kauf erhalten Sie technische Unterstützung telefonisch unter %1 und per E-Mail an %2.</translation>
    </message>
    <message>
        <source>After that, support for the current version of the program continues by e-mail.</source>
        <translation>Danach wird die aktuelle Version des Programms weiterhin per E-Mail unterstützt.</translation>
    </message>
    <message>
        <source>Requests are normally answered within 24 hours.</source>
        <translation>Anfragen werden normalerweise innerhalb von 24 Stunden beantwortet.</translation>
    </message>
    <message>
        <source>News and upgrade announcements are published on our web page, %1.</source>
        <translation>Neuigkeiten und Ankündigungen neuer Versionen finden Sie auf unserer Webseite %1.</translation>
    </message>
    <message>
        <source>Technical Support</source>
        <translation>Technische Unterstützung</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Application: %1 %2</source>
        <translation>Anwendung: %1 %2</translation>
    </message>
    <message>
        <source>Technical Info</source>
        <translation>Technische Informationen</translation>
    </message>
    <message>
        <source>libzint (bar codes)</source>
        <translation>libzint (Strichcodes)</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>It is not a regular file (a device or a pipe).</source>
        <translation>Es ist keine reguläre Datei (ein Gerät oder eine Pipe).</translation>
    </message>
    <message>
        <source>It is not a regular file (a folder, a device or a pipe).</source>
        <translation>Es ist keine reguläre Datei (ein Ordner, ein Gerät oder eine Pipe).</translation>
    </message>
    <message>
        <source>It is no spreadsheet or address book.</source>
        <translation>Es ist weder eine Tabelle noch ein Adressbuch.</translation>
    </message>
    <message>
        <source>No temporary file can be made to read it from.</source>
        <translation>Es kann keine temporäre Datei angelegt werden, um sie zu lesen.</translation>
    </message>
    <message>
        <source>No temporary file can be made to read it from: %1</source>
        <translation>Es kann keine temporäre Datei angelegt werden, um sie zu lesen: %1</translation>
    </message>
    <message>
        <source>The temporary file it is read into cannot be written.</source>
        <translation>Die temporäre Datei, in die sie gelesen wird, kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>It is no OpenDocument spreadsheet (it has no content.xml).</source>
        <translation>Es ist keine OpenDocument-Tabelle (sie hat keine content.xml).</translation>
    </message>
    <message>
        <source>It is damaged: a sheet is missing.</source>
        <translation>Sie ist beschädigt: ein Tabellenblatt fehlt.</translation>
    </message>
    <message>
        <source>A cell holds more than %1 characters: it is too large to be read.</source>
        <translation>Eine Zelle enthält mehr als %1 Zeichen: sie ist zu groß zum Lesen.</translation>
    </message>
    <message>
        <source>It is a workbook of the old binary Excel format (.xls), which cannot be read: save it as .xlsx or .ods.</source>
        <translation>Es ist eine Arbeitsmappe im alten binären Excel-Format (.xls), das nicht gelesen werden kann: speichern Sie sie als .xlsx oder .ods.</translation>
    </message>
    <message>
        <source>It has no sheet.</source>
        <translation>Sie hat kein Tabellenblatt.</translation>
    </message>
    <message>
        <source>It has no sheet &quot;%1&quot; (its sheets: %2).</source>
        <translation>Sie hat kein Tabellenblatt „%1“ (ihre Blätter: %2).</translation>
    </message>
    <message>
        <source>It has more than %1 rows: it is too large to be read.</source>
        <translation>Sie hat mehr als %1 Zeilen: sie ist zu groß zum Lesen.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>It is no Office Open XML workbook (it has no xl/workbook.xml).</source>
        <translation>Es ist keine Office-Open-XML-Arbeitsmappe (sie hat keine xl/workbook.xml).</translation>
    </message>
    <message>
        <source>A shared text holds more than %1 characters: it is too large to be read.</source>
        <translation>Ein gemeinsamer Text enthält mehr als %1 Zeichen: er ist zu groß zum Lesen.</translation>
    </message>
    <message>
        <source>Its table of shared texts is larger than %1 entries or %2 Mi characters: it is too large to be read.</source>
        <translation>Ihre Tabelle gemeinsamer Texte ist größer als %1 Einträge oder %2 Mi Zeichen: sie ist zu groß zum Lesen.</translation>
    </message>
    <message>
        <source>It is damaged: the sheet &quot;%1&quot; is missing (%2).</source>
        <translation>Sie ist beschädigt: das Tabellenblatt „%1“ fehlt (%2).</translation>
    </message>
    <message>
        <source>Its part %1 declares a document type or entities: it is refused before they are read.</source>
        <translation>Ihr Teil %1 deklariert einen Dokumenttyp oder Entitäten: sie wird abgelehnt, bevor diese gelesen werden.</translation>
    </message>
    <message>
        <source>Its part %1 holds a comment or CDATA section, which no spreadsheet writes: it is refused.</source>
        <translation>Ihr Teil %1 enthält einen Kommentar oder CDATA-Abschnitt, den kein Tabellenprogramm schreibt: sie wird abgelehnt.</translation>
    </message>
    <message>
        <source>Its part %1 holds a cell or tag of more than %2 MiB: it is too large to be read.</source>
        <translation>Ihr Teil %1 enthält eine Zelle oder ein Tag von mehr als %2 MiB: sie ist zu groß zum Lesen.</translation>
    </message>
    <message>
        <source>Its part %1 declares a document type: it is refused.</source>
        <translation>Ihr Teil %1 deklariert einen Dokumenttyp: sie wird abgelehnt.</translation>
    </message>
    <message>
        <source>Its part %1 is damaged (line %2: %3).</source>
        <translation>Ihr Teil %1 ist beschädigt (Zeile %2: %3).</translation>
    </message>
    <message>
        <source>It is damaged: it is no readable zip archive.</source>
        <translation>Sie ist beschädigt: sie ist kein lesbares Zip-Archiv.</translation>
    </message>
    <message>
        <source>It is damaged: its zip directory lists %1 entries.</source>
        <translation>Sie ist beschädigt: ihr Zip-Verzeichnis nennt %1 Einträge.</translation>
    </message>
    <message>
        <source>It is damaged: its zip directory cannot be read.</source>
        <translation>Sie ist beschädigt: ihr Zip-Verzeichnis kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file is not open.</source>
        <translation>Die Datei ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>It is damaged: the part %1 is missing.</source>
        <translation>Sie ist beschädigt: der Teil %1 fehlt.</translation>
    </message>
    <message>
        <source>It is damaged: the part %1 cannot be read.</source>
        <translation>Sie ist beschädigt: der Teil %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>It is encrypted (protected by a password).</source>
        <translation>Sie ist verschlüsselt (durch ein Kennwort geschützt).</translation>
    </message>
    <message>
        <source>It is packed in a way that cannot be read (method %1).</source>
        <translation>Sie ist auf eine Weise gepackt, die nicht gelesen werden kann (Methode %1).</translation>
    </message>
    <message>
        <source>It is damaged: the part %1 cannot be unpacked.</source>
        <translation>Sie ist beschädigt: der Teil %1 kann nicht entpackt werden.</translation>
    </message>
    <message>
        <source>It is damaged: the part %1 fails its checksum.</source>
        <translation>Sie ist beschädigt: die Prüfsumme des Teils %1 stimmt nicht.</translation>
    </message>
    <message>
        <source>It unpacks to more than %1 times its size (the part %2): it is refused as a zip bomb.</source>
        <translation>Sie entpackt sich auf mehr als das %1-Fache ihrer Größe (der Teil %2): sie wird als Zip-Bombe abgelehnt.</translation>
    </message>
    <message>
        <source>It unpacks to more than %1 MiB: it is too large to be read.</source>
        <translation>Sie entpackt sich auf mehr als %1 MiB: sie ist zu groß zum Lesen.</translation>
    </message>
    <message>
        <source>The part %1 is larger than %2 MiB: it is too large to be read.</source>
        <translation>Der Teil %1 ist größer als %2 MiB: er ist zu groß zum Lesen.</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New/Clear</source>
        <translation>&amp;Neu/Leeren</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation>D&amp;uplizieren</translation>
    </message>
    <message>
        <source>Select All &amp;Objects</source>
        <translation>Alle &amp;Objekte auswählen</translation>
    </message>
    <message>
        <source>&amp;ASCII Char</source>
        <translation>ASC&amp;II-Zeichen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>&amp;Fit Label</source>
        <translation>Etikett &amp;einpassen</translation>
    </message>
    <message>
        <source>&amp;Front</source>
        <translation>&amp;Vorderseite</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Rückseite</translation>
    </message>
    <message>
        <source>Preview &amp;Data</source>
        <translation>&amp;Datenvorschau</translation>
    </message>
    <message>
        <source>For&amp;mats</source>
        <translation>For&amp;mate</translation>
    </message>
    <message>
        <source>&amp;Standard Formats</source>
        <translation>&amp;Standardformate</translation>
    </message>
    <message>
        <source>&amp;Private Formats</source>
        <translation>&amp;Private Formate</translation>
    </message>
    <message>
        <source>&amp;Customize</source>
        <translation>&amp;Anpassen</translation>
    </message>
    <message>
        <source>&amp;Label Stock…</source>
        <translation>&amp;Etikettenmaterial…</translation>
    </message>
    <message>
        <source>&amp;Objects</source>
        <translation>&amp;Objekte</translation>
    </message>
    <message>
        <source>&amp;Text Object</source>
        <translation>&amp;Textobjekt</translation>
    </message>
    <message>
        <source>&amp;Rotated Text</source>
        <translation>&amp;Gedrehter Text</translation>
    </message>
    <message>
        <source>&amp;Graphics / Image</source>
        <translation>G&amp;rafik / Bild</translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation>&amp;Linie</translation>
    </message>
    <message>
        <source>S&amp;quare or Rectangle</source>
        <translation>&amp;Quadrat oder Rechteck</translation>
    </message>
    <message>
        <source>C&amp;ircle or Oval</source>
        <translation>&amp;Kreis oder Oval</translation>
    </message>
    <message>
        <source>&amp;PostNet Code</source>
        <translation>&amp;PostNet-Code</translation>
    </message>
    <message>
        <source>&amp;Bar Code</source>
        <translation>&amp;Strichcode</translation>
    </message>
    <message>
        <source>Other Bar &amp;Codes</source>
        <translation>&amp;Weitere Strichcodes</translation>
    </message>
    <message>
        <source>&amp;Remove  Object</source>
        <translation>Objekt &amp;entfernen</translation>
    </message>
    <message>
        <source>Insert &amp;Field…</source>
        <translation>&amp;Feld einfügen…</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Raster</translation>
    </message>
    <message>
        <source>&amp;Locked</source>
        <translation>&amp;Gesperrt</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Online-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Technical Support</source>
        <translation>&amp;Technischer Support</translation>
    </message>
    <message>
        <source>Tech&amp;Info</source>
        <translation>Tech&amp;Info</translation>
    </message>
    <message>
        <source>&amp;About Sorvane Lumetta</source>
        <translation>Ü&amp;ber Sorvane Lumetta</translation>
    </message>
    <message>
        <source>&amp;Left Edges</source>
        <translation>&amp;Linke Kanten</translation>
    </message>
    <message>
        <source>&amp;Centres</source>
        <translation>Horizontale &amp;Mitten</translation>
    </message>
    <message>
        <source>&amp;Right Edges</source>
        <translation>&amp;Rechte Kanten</translation>
    </message>
    <message>
        <source>&amp;Top Edges</source>
        <translation>&amp;Obere Kanten</translation>
    </message>
    <message>
        <source>&amp;Middles</source>
        <translation>&amp;Vertikale Mitten</translation>
    </message>
    <message>
        <source>&amp;Bottom Edges</source>
        <translation>&amp;Untere Kanten</translation>
    </message>
    <message>
        <source>Bring to &amp;Front</source>
        <translation>In den &amp;Vordergrund</translation>
    </message>
    <message>
        <source>Send to &amp;Back</source>
        <translation>In den &amp;Hintergrund</translation>
    </message>
    <message>
        <source>Bring &amp;Forward</source>
        <translation>Eine Ebene nach vo&amp;rne</translation>
    </message>
    <message>
        <source>Send Back&amp;ward</source>
        <translation>Eine Ebene nach hin&amp;ten</translation>
    </message>
    <message>
        <source>&amp;Align</source>
        <translation>Ausr&amp;ichten</translation>
    </message>
    <message>
        <source>O&amp;rder</source>
        <translation>Rei&amp;henfolge</translation>
    </message>
    <message>
        <source>Distribute &amp;Horizontally</source>
        <translation>&amp;Horizontal verteilen</translation>
    </message>
    <message>
        <source>Distribute &amp;Vertically</source>
        <translation>V&amp;ertikal verteilen</translation>
    </message>
    <message>
        <source>Same &amp;Width</source>
        <translation>Gleiche &amp;Breite</translation>
    </message>
    <message>
        <source>Same H&amp;eight</source>
        <translation>&amp;Gleiche Höhe</translation>
    </message>
    <message>
        <source>Centre on Label Hori&amp;zontally</source>
        <translation>Auf Etikett hori&amp;zontal zentrieren</translation>
    </message>
    <message>
        <source>Centre on Label Verticall&amp;y</source>
        <translation>Auf Etikett ver&amp;tikal zentrieren</translation>
    </message>
    <message>
        <source>Position and &amp;Size…</source>
        <translation>Positi&amp;on und Größe…</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>The Edit menu&apos;s Undo with the name of the step it undoes (%1: &quot;Move&quot;, &quot;New Line&quot;, ...)</extracomment>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>The Edit menu&apos;s Redo with the name of the step it redoes (%1: &quot;Move&quot;, &quot;New Line&quot;, ...)</extracomment>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>D&amp;uplicate</source>
        <translation>D&amp;uplizieren</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>%1 &amp;Properties</source>
        <extracomment>Context menu entry that goes to the object&apos;s panel; %1 is the kind of object (Text, Line, ...)</extracomment>
        <translation>Eigen&amp;schaften (%1)</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
</context>
<context>
    <name>Objects</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Bar Code</source>
        <translation>Strichcode</translation>
    </message>
    <message>
        <source>PostNet Code</source>
        <translation>PostNet-Code</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Oval</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Rotated Text</source>
        <translation>Gedrehter Text</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keines)</translation>
    </message>
    <message>
        <source>No import file chosen (Print Control, Browse): fields by number</source>
        <translation>Keine Importdatei gewählt (Drucksteuerung, Durchsuchen): Felder nach Nummer</translation>
    </message>
    <message>
        <source>%1 cannot be read: fields by number</source>
        <translation>%1 kann nicht gelesen werden: Felder nach Nummer</translation>
    </message>
    <message>
        <source>Fields of %1</source>
        <translation>Felder von %1</translation>
    </message>
    <message>
        <source>Graphics Panel</source>
        <translation>Grafikbereich</translation>
    </message>
    <message>
        <source>Graphics File Name</source>
        <translation>Name der Grafikdatei</translation>
    </message>
    <message>
        <source>&amp;Import </source>
        <translation>&amp;Import </translation>
    </message>
    <message>
        <source>Snap-to-&amp;Grid</source>
        <translation>Am &amp;Raster</translation>
    </message>
    <message>
        <source>Re&amp;proportion</source>
        <translation>&amp;Proportionen</translation>
    </message>
    <message>
        <source>R&amp;otate</source>
        <translation>&amp;Drehen</translation>
    </message>
    <message>
        <source>Only raster images (not vector images) can be rotated.</source>
        <translation>Nur Rasterbilder (keine Vektorbilder) können gedreht werden.</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Import</translation>
    </message>
    <message>
        <source>&amp;OK Import</source>
        <translation>&amp;OK Import</translation>
    </message>
    <message>
        <source>Enter the starting number.  The incrementing serial number may be a prefix, a suffix or it may be embedded.</source>
        <translation>Geben Sie die Startnummer ein.  Die fortlaufende Seriennummer kann vorangestellt, angehängt oder eingebettet sein.</translation>
    </message>
    <message>
        <source>  Leading zeros are retained as digit placeholders.</source>
        <translation>  Führende Nullen bleiben als Stellenplatzhalter erhalten.</translation>
    </message>
    <message>
        <source>Examples: 123, AA123, 123XX, AA123XX, AA0001XX.</source>
        <translation>Beispiele: 123, AA123, 123XX, AA123XX, AA0001XX.</translation>
    </message>
    <message>
        <source>Automatic Numbering</source>
        <translation>Automatische Nummerierung</translation>
    </message>
    <message>
        <source>Type the text for the text object. </source>
        <translation>Geben Sie den Text des Textobjekts ein. </translation>
    </message>
    <message>
        <source>Press this button for a selection of fonts.</source>
        <translation>Klicken Sie hier für eine Auswahl an Schriften.</translation>
    </message>
    <message>
        <source>Press this button for a selection of ASCII characters and symbols.</source>
        <translation>Klicken Sie hier für eine Auswahl an ASCII-Zeichen und Symbolen.</translation>
    </message>
    <message>
        <source>Select a property (bold, underline, italic).</source>
        <translation>Wählen Sie eine Eigenschaft (fett, unterstrichen, kursiv).</translation>
    </message>
    <message>
        <source>Press this button for auto-incrementing serial numbers.</source>
        <translation>Klicken Sie hier für automatisch fortlaufende Seriennummern.</translation>
    </message>
    <message>
        <source>Select the field from the text import file.</source>
        <translation>Wählen Sie das Feld aus der Text-Importdatei.</translation>
    </message>
    <message>
        <source>Snap-to-Grid</source>
        <translation>Am Raster ausrichten</translation>
    </message>
    <message>
        <source>To select a color, click this box.</source>
        <translation>Klicken Sie auf dieses Feld, um eine Farbe zu wählen.</translation>
    </message>
    <message>
        <source>For multi-line text object, select the alignment method.</source>
        <translation>Wählen Sie für mehrzeilige Textobjekte die Ausrichtung.</translation>
    </message>
    <message>
        <source>Snap the object UP and LEFT to the nearest grid line.</source>
        <translation>Das Objekt NACH OBEN und LINKS an die nächste Rasterlinie rücken.</translation>
    </message>
    <message>
        <source>Press this button to stretch the line to the next grid line at both ends.</source>
        <translation>Klicken Sie hier, um die Linie an beiden Enden bis zur nächsten Rasterlinie zu strecken.</translation>
    </message>
    <message>
        <source>Click this box to select a color.</source>
        <translation>Klicken Sie auf dieses Feld, um eine Farbe zu wählen.</translation>
    </message>
    <message>
        <source>Select a BORDER color.</source>
        <translation>Wählen Sie eine RAHMENFARBE.</translation>
    </message>
    <message>
        <source>Select a FILLER color.  Set the Fill Pattern to Solid.</source>
        <translation>Wählen Sie eine FÜLLFARBE.  Stellen Sie das Füllmuster auf Voll.</translation>
    </message>
    <message>
        <source>The text can be rotated 90, 180 and 270 degrees. </source>
        <translation>Der Text kann um 90, 180 und 270 Grad gedreht werden. </translation>
    </message>
    <message>
        <source>Click here to change the graphics file name</source>
        <translation>Klicken Sie hier, um den Namen der Grafikdatei zu ändern</translation>
    </message>
    <message>
        <source>Click this button to re-adjust the image to its proper proportions.</source>
        <translation>Klicken Sie hier, um das Bild wieder in seine richtigen Proportionen zu bringen.</translation>
    </message>
    <message>
        <source>Press this button to rotate a raster type image by 90 degrees.</source>
        <translation>Klicken Sie hier, um ein Rasterbild um 90 Grad zu drehen.</translation>
    </message>
    <message>
        <source>Select the width of the line.</source>
        <translation>Wählen Sie die Breite der Linie.</translation>
    </message>
    <message>
        <source>Select the style of the line.</source>
        <translation>Wählen Sie den Stil der Linie.</translation>
    </message>
    <message>
        <source>Select the thickness of the border.</source>
        <translation>Wählen Sie die Stärke des Rahmens.</translation>
    </message>
    <message>
        <source>Select the line style of the border.  This option is available only for thin borders.</source>
        <translation>Wählen Sie den Linienstil des Rahmens.  Diese Option gibt es nur für dünne Rahmen.</translation>
    </message>
    <message>
        <source>Select the fill pattern.  Choose &apos;Solid&apos; for plain color.</source>
        <translation>Wählen Sie das Füllmuster.  Wählen Sie &apos;Voll&apos; für eine einfarbige Fläche.</translation>
    </message>
    <message>
        <source>Select the kind of bar code.</source>
        <translation>Wählen Sie die Art des Strichcodes.</translation>
    </message>
    <message>
        <source>Type the data for the bar code. </source>
        <translation>Geben Sie die Daten des Strichcodes ein. </translation>
    </message>
    <message>
        <source>Insert a field of the import file at the cursor, by its name; the text is marked for import.</source>
        <translation>Ein Feld der Importdatei an der Einfügemarke einsetzen, mit seinem Namen; der Text wird für den Import markiert.</translation>
    </message>
    <message>
        <source>Print the data in plain text under the bars.</source>
        <translation>Die Daten als Klartext unter die Striche drucken.</translation>
    </message>
    <message>
        <source>The width of the narrowest bar, or of one square, in millimetres.</source>
        <translation>Die Breite des schmalsten Strichs oder eines Quadrats, in Millimetern.</translation>
    </message>
    <message>
        <source>QR Code error correction: a higher level reads through more damage; the symbol grows.</source>
        <translation>QR-Code-Fehlerkorrektur: eine höhere Stufe übersteht mehr Schäden; das Symbol wird größer.</translation>
    </message>
    <message>
        <source>No more objects of this kind can be added to the form.</source>
        <translation>Dem Formular können keine weiteren Objekte dieser Art hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Symbol Panel</source>
        <translation>Symbolbereich</translation>
    </message>
    <message>
        <source>Text Panel</source>
        <translation>Textbereich</translation>
    </message>
    <message>
        <source>Images (*.bmp;*.png;*.jpg;*.jpeg;*.gif;*.tif;*.tiff;*.webp;*.svg)|*.bmp;*.png;*.jpg;*.jpeg;*.gif;*.tif;*.tiff;*.webp;*.svg|All Files (*.*)|*.*</source>
        <translation>Bilder (*.bmp;*.png;*.jpg;*.jpeg;*.gif;*.tif;*.tiff;*.webp;*.svg)|*.bmp;*.png;*.jpg;*.jpeg;*.gif;*.tif;*.tiff;*.webp;*.svg|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read as an image.</source>
        <translation>Die Datei „%1“ konnte nicht als Bild gelesen werden.</translation>
    </message>
    <message>
        <source>(update screen) The object does not exist.</source>
        <translation>(Bildschirm aktualisieren) Das Objekt existiert nicht.</translation>
    </message>
    <message>
        <source>Select a text, bar code or rotated text first: Insert Field puts a field of the import file into its text.</source>
        <translation>Wählen Sie zuerst einen Text, Strichcode oder gedrehten Text: Feld einfügen setzt ein Feld der Importdatei in dessen Text.</translation>
    </message>
    <message>
        <source>Insert Field</source>
        <translation>Feld einfügen</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Fett</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Kursiv</translation>
    </message>
    <message>
        <source>Rotated Text Panel</source>
        <translation>Bereich für gedrehten Text</translation>
    </message>
    <message>
        <source>Text Edit</source>
        <translation>Text bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Fonts</source>
        <translation>&amp;Schriften</translation>
    </message>
    <message>
        <source>&amp;ASCII Char</source>
        <translation>&amp;ASCII-Zeichen</translation>
    </message>
    <message>
        <source>&amp;Numbering</source>
        <translation>&amp;Nummern</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Upside</source>
        <translation>Kopfüber</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>Far&amp;be</translation>
    </message>
    <message>
        <source>Symbology</source>
        <translation>Symbologie</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Insert Fiel&amp;d…</source>
        <translation>Fel&amp;d einfügen…</translation>
    </message>
    <message>
        <source>Show text</source>
        <translation>Text zeigen</translation>
    </message>
    <message>
        <source>Module size (mm)</source>
        <translation>Modulgröße (mm)</translation>
    </message>
    <message>
        <source>Error correction</source>
        <translation>Fehlerkorrektur</translation>
    </message>
    <message>
        <source>Line Panel</source>
        <translation>Linienbereich</translation>
    </message>
    <message>
        <source>Shape Panel</source>
        <translation>Formbereich</translation>
    </message>
    <message>
        <source>Line Width and Style</source>
        <translation>Linienbreite und -stil</translation>
    </message>
    <message>
        <source>Solid</source>
        <comment>line style</comment>
        <translation>Durchgehend</translation>
    </message>
    <message>
        <source>Dash</source>
        <translation>Strich</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Dash-Dot</source>
        <translation>Strich-Punkt</translation>
    </message>
    <message>
        <source>Dash-Dot-Dot</source>
        <translation>Strich-2-Pkt.</translation>
    </message>
    <message>
        <source>Border Width and Style</source>
        <translation>Rahmenbreite und -stil</translation>
    </message>
    <message>
        <source>None</source>
        <comment>border style</comment>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Inside</source>
        <comment>border style</comment>
        <translation>Innen</translation>
    </message>
    <message>
        <source>Fill Pattern</source>
        <translation>Füllmuster</translation>
    </message>
    <message>
        <source>Solid</source>
        <comment>fill pattern</comment>
        <translation>Voll</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Horizontal Lines</source>
        <translation>Waagerechte Linien</translation>
    </message>
    <message>
        <source>Vertical Lines</source>
        <translation>Senkrechte Linien</translation>
    </message>
    <message>
        <source>Upward Diagonal</source>
        <translation>Diagonal aufwärts</translation>
    </message>
    <message>
        <source>Downward Diagonal</source>
        <translation>Diagonal abwärts</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>Diagonal Cross</source>
        <translation>Diagonalkreuz</translation>
    </message>
    <message>
        <source>&amp;Border Color</source>
        <translation>Ra&amp;hmenfarbe</translation>
    </message>
    <message>
        <source>&amp;Fill Color</source>
        <translation>&amp;Füllfarbe</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Select only one field.</source>
        <translation>Wählen Sie nur ein Feld.</translation>
    </message>
    <message>
        <source>Rotated Tx</source>
        <extracomment>Tool tip of the rotated text tool, short for &quot;Rotated Text&quot;</extracomment>
        <translation>Gedr. Text</translation>
    </message>
    <message>
        <source>Box</source>
        <extracomment>Tool tip of the rectangle tool</extracomment>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Circle/Oval</source>
        <translation>Kreis/Oval</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Strichcode</translation>
    </message>
    <message>
        <source>POSTNET</source>
        <translation>POSTNET</translation>
    </message>
    <message>
        <source>Other Bar Codes</source>
        <translation>Weitere Strichcodes</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>Not printed (give --yes to print anyway).</source>
        <translation>Nicht gedruckt (mit --yes trotzdem drucken).</translation>
    </message>
    <message>
        <source> (give it with --sheets)</source>
        <translation> (mit --sheets angeben)</translation>
    </message>
    <message>
        <source>There is no default printer.</source>
        <translation>Es gibt keinen Standarddrucker.</translation>
    </message>
    <message>
        <source>There is no printer named %1.</source>
        <translation>Es gibt keinen Drucker namens %1.</translation>
    </message>
    <message>
        <source>The printer %1 does not accept jobs.</source>
        <translation>Der Drucker %1 nimmt keine Aufträge an.</translation>
    </message>
    <message>
        <source>The printer %1 has stopped.</source>
        <translation>Der Drucker %1 ist angehalten.</translation>
    </message>
    <message>
        <source>The print system does not answer.</source>
        <translation>Das Drucksystem antwortet nicht.</translation>
    </message>
    <message>
        <source>The printer %1 does not answer.</source>
        <translation>Der Drucker %1 antwortet nicht.</translation>
    </message>
    <message>
        <source>the print system refused the job</source>
        <translation>das Drucksystem hat den Auftrag abgelehnt</translation>
    </message>
</context>
</TS>
