<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Calibrate</name>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no offset: enter millimetres from -20 to 20.</source>
        <translation>„%1“ ist kein Versatz: Geben Sie Millimeter von -20 bis 20 ein.</translation>
    </message>
    <message>
        <source>How far must the print move to the right, in mm (to the left: negative)?</source>
        <translation>Wie weit muss der Druck nach rechts rücken, in mm (nach links: negativ)?</translation>
    </message>
    <message>
        <source>How far must the print move down, in mm (up: negative)?</source>
        <translation>Wie weit muss der Druck nach unten rücken, in mm (nach oben: negativ)?</translation>
    </message>
    <message>
        <source>Printer %1 is shifted by %2 mm right and %3 mm down</source>
        <translation>Drucker %1 ist um %2 mm nach rechts und %3 mm nach unten verschoben</translation>
    </message>
    <message>
        <source>On the back of the page: how far must the print move to the right, in mm (to the left: negative)?</source>
        <translation>Auf der Rückseite: Wie weit muss der Druck nach rechts rücken, in mm (nach links: negativ)?</translation>
    </message>
    <message>
        <source>On the back of the page: how far must the print move down, in mm (up: negative)?</source>
        <translation>Auf der Rückseite: Wie weit muss der Druck nach unten rücken, in mm (nach oben: negativ)?</translation>
    </message>
    <message>
        <source>%1, its back pages by %2 mm right and %3 mm down</source>
        <translation>%1, seine Rückseiten um %2 mm nach rechts und %3 mm nach unten</translation>
    </message>
</context>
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
    <message>
        <source>usage: lumetta print FORM.frm --output OUT.pdf|OUT.png|OUT.svg [--dpi N]
                     [--png-colour auto|rgb|grey|mono]
                     [--import FILE] [--sheet NAME|N] [--sheets N|...]
                     [--separator &apos;,&apos;|&apos;;&apos;|tab] [--header|--no-header] [--quantity FIELD]
                     [--crop-marks|--no-crop-marks] [--paper letter|a4|legal|executive]
                     [--stock &quot;VENDOR PRODUCT&quot;] [--start N] [--test-sheet] [--offset DX,DY]
                     [--printer NAME] [--yes] [--leave-out-bad-symbols]
                     [--sides one|long|short|manual]

Prints whole sheets of the form to a PDF file (--output) or a system printer (--printer).
An output ending in .png or .svg writes one image per sheet: OUT-1.png, OUT-2.png, ...
(OUT.png itself when the job has one sheet).
  --dpi N             dots per inch of PNG sheets, 72 to 1200 (default 300)
  --png-colour TYPE   colour type of PNG sheets: rgb, grey (8 bits), mono (1 bit, black
                      and white), or auto, the smallest that keeps every pixel of the
                      sheet (default)
  --import FILE       import file for the form&apos;s merge fields: text (.txt, .csv), a
                      spreadsheet (.ods, .xlsx: a record for each row) or an address book
                      (.vcf: a record for each card, with the fields FN, N.family, N.given,
                      ORG, ADR.street, ADR.locality, ADR.region, ADR.code, ADR.country,
                      TEL and EMAIL)
  --sheet NAME|N      the spreadsheet&apos;s sheet, by its name or its number from 1 (default:
                      the first)
  --separator SEP     the import file&apos;s field separator: &apos;,&apos;, &apos;;&apos; or tab (default: the
                      comma, or a semicolon or tab when the first line has no comma)
  --header            the import file&apos;s first record holds the field names: it is not
                      printed, and texts may name fields, [Name] (default for .csv,
                      spreadsheets and address books)
  --no-header         every record of the import file prints (default for others)
  --quantity FIELD    print each record on as many labels as its field FIELD (a number
                      or a field name) says, at most 10,000; 0, an empty field or one
                      that is not a number prints the record once
  --sheets N|...      sheets to print, at most 1,000,000; &quot;...&quot; prints every record of
                      the import file, however many sheets they fill
                      (default: &quot;...&quot; with an import file, else 1)
  --crop-marks        print crop marks (default: as the form says)
  --stock &quot;VENDOR PRODUCT&quot;  print on that label stock of the catalogue (lumetta stocks)
                      instead of the form&apos;s own sheet format, on the stock&apos;s paper
  --start N           start the first sheet at label N (counted row by row); the labels
                      before it stay blank, for a sheet that is already partly used
  --test-sheet        print one test sheet instead of the form: every label&apos;s outline,
                      number and centre, to hold against a sheet of stock
  --offset DX,DY      shift everything by DX mm right and DY mm down (-20 to 20; default:
                      the printer&apos;s calibration, none for a PDF)
  --paper SIZE        paper size (default: the stock&apos;s paper when the form or --stock names
                      one, else Letter for a PDF and the printer&apos;s own otherwise)
  --yes               print even when the labels may not fit on the page, or a caption
                      names a field of the import file but is not marked for import
  --leave-out-bad-symbols
                      print a label whose bar code data cannot be encoded without that
                      bar code (default: stop, print nothing and exit with status 1)
  --sides SIDES       how a form with a back design prints: one (fronts only, the
                      default), long or short (each sheet&apos;s front, then its back,
                      mirrored for a turn over the paper&apos;s long or short edge; a printer
                      prints both sides), manual (every front, then every back, for a
                      stack turned over by hand; needs --yes to go on to the backs)
</source>
        <translation>Aufruf: lumetta print FORMULAR.frm --output AUS.pdf|AUS.png|AUS.svg [--dpi N]
                      [--png-colour auto|rgb|grey|mono]
                      [--import DATEI] [--sheet NAME|N] [--sheets N|...]
                      [--separator &apos;,&apos;|&apos;;&apos;|tab] [--header|--no-header] [--quantity FELD]
                      [--crop-marks|--no-crop-marks] [--paper letter|a4|legal|executive]
                      [--stock &quot;HERSTELLER PRODUKT&quot;] [--start N] [--test-sheet] [--offset DX,DY]
                      [--printer NAME] [--yes] [--leave-out-bad-symbols]
                      [--sides one|long|short|manual]

Druckt ganze Bögen des Formulars in eine PDF-Datei (--output) oder auf einen Drucker des
Systems (--printer). Eine Ausgabe auf .png oder .svg schreibt ein Bild je Bogen: AUS-1.png,
AUS-2.png, ... (AUS.png selbst, wenn der Auftrag nur einen Bogen hat).
  --dpi N             Punkte je Zoll der PNG-Bögen, 72 bis 1200 (Standard: 300)
  --png-colour TYP    Farbtyp der PNG-Bögen: rgb, grey (8 Bit), mono (1 Bit, schwarz
                      und weiß) oder auto, der kleinste, der jedes Pixel des Bogens
                      erhält (Standard)
  --import DATEI      Importdatei für die Seriendruckfelder des Formulars: Text (.txt, .csv),
                      eine Tabelle (.ods, .xlsx: ein Datensatz je Zeile) oder ein Adressbuch
                      (.vcf: ein Datensatz je Karte, mit den Feldern FN, N.family, N.given,
                      ORG, ADR.street, ADR.locality, ADR.region, ADR.code, ADR.country,
                      TEL und EMAIL)
  --sheet NAME|N      das Tabellenblatt, nach seinem Namen oder seiner Nummer ab 1
                      (Standard: das erste)
  --separator TRENN   das Feldtrennzeichen der Importdatei: &apos;,&apos;, &apos;;&apos; oder tab (Standard: das
                      Komma, oder Semikolon oder Tab, wenn die erste Zeile kein Komma hat)
  --header            der erste Datensatz der Importdatei enthält die Feldnamen: er wird nicht
                      gedruckt, und Texte dürfen Felder nennen, [Name] (Standard für .csv,
                      Tabellen und Adressbücher)
  --no-header         jeder Datensatz der Importdatei wird gedruckt (Standard für andere)
  --quantity FELD     jeden Datensatz auf so viele Etiketten drucken, wie sein Feld FELD
                      (eine Nummer oder ein Feldname) sagt, höchstens 10.000; 0, ein leeres
                      Feld oder eines, das keine Zahl ist, druckt den Datensatz einmal
  --sheets N|...      zu druckende Bögen, höchstens 1.000.000; &quot;...&quot; druckt jeden Datensatz
                      der Importdatei, wie viele Bögen sie auch füllen
                      (Standard: &quot;...&quot; mit einer Importdatei, sonst 1)
  --crop-marks        Schnittmarken drucken (Standard: wie das Formular sagt)
  --stock &quot;HERSTELLER PRODUKT&quot;  auf diesen Etikettenbogen des Katalogs drucken (lumetta
                      stocks) statt auf das Bogenformat des Formulars, auf dessen Papier
  --start N           den ersten Bogen bei Etikett N beginnen (zeilenweise gezählt); die
                      Etiketten davor bleiben leer, für einen schon teilweise benutzten Bogen
  --test-sheet        einen Testbogen statt des Formulars drucken: Umriss, Nummer und Mitte
                      jedes Etiketts, zum Vergleich mit einem Etikettenbogen
  --offset DX,DY      alles um DX mm nach rechts und DY mm nach unten verschieben (-20 bis 20;
                      Standard: die Kalibrierung des Druckers, keine für ein PDF)
  --paper GRÖSSE      Papierformat (Standard: das Papier des Etikettenbogens, wenn das
                      Formular oder --stock einen nennt, sonst Letter für ein PDF und das
                      des Druckers sonst)
  --yes               auch drucken, wenn die Etiketten nicht auf die Seite passen könnten
                      oder ein Text ein Feld der Importdatei nennt, aber nicht für den
                      Import markiert ist
  --leave-out-bad-symbols
                      ein Etikett, dessen Strichcodedaten nicht codiert werden können, ohne
                      diesen Strichcode drucken (Standard: anhalten, nichts drucken und mit
                      Status 1 enden)
  --sides SEITEN      wie ein Formular mit Rückseite druckt: one (nur Vorderseiten, der
                      Standard), long oder short (die Vorderseite jedes Bogens, dann seine
                      Rückseite, gespiegelt zum Wenden über die lange oder kurze Kante des
                      Papiers; ein Drucker bedruckt beide Seiten), manual (alle Vorderseiten,
                      dann alle Rückseiten, für einen von Hand gewendeten Stapel; braucht
                      --yes, um mit den Rückseiten fortzufahren)
</translation>
    </message>
    <message>
        <source>--output needs a file name</source>
        <translation>--output braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>--dpi needs a number from %1 to %2</source>
        <translation>--dpi braucht eine Zahl von %1 bis %2</translation>
    </message>
    <message>
        <source>--png-colour needs auto, rgb, grey or mono</source>
        <translation>--png-colour braucht auto, rgb, grey oder mono</translation>
    </message>
    <message>
        <source>--import needs a file name</source>
        <translation>--import braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>--separator needs &apos;,&apos;, &apos;;&apos; or tab</source>
        <translation>--separator braucht &apos;,&apos;, &apos;;&apos; oder tab</translation>
    </message>
    <message>
        <source>unknown separator &quot;%1&quot; (&apos;,&apos;, &apos;;&apos; or tab)</source>
        <translation>unbekanntes Trennzeichen „%1“ (&apos;,&apos;, &apos;;&apos; oder tab)</translation>
    </message>
    <message>
        <source>--sheet needs a sheet&apos;s name or number</source>
        <translation>--sheet braucht den Namen oder die Nummer eines Tabellenblatts</translation>
    </message>
    <message>
        <source>--quantity needs a field number or name</source>
        <translation>--quantity braucht eine Feldnummer oder einen Feldnamen</translation>
    </message>
    <message>
        <source>--sheets needs a number or &quot;...&quot;</source>
        <translation>--sheets braucht eine Zahl oder &quot;...&quot;</translation>
    </message>
    <message>
        <source>--sheets %1: at most %2 sheets</source>
        <translation>--sheets %1: höchstens %2 Bögen</translation>
    </message>
    <message>
        <source>--paper needs letter, a4, legal or executive</source>
        <translation>--paper braucht letter, a4, legal oder executive</translation>
    </message>
    <message>
        <source>unknown paper size &quot;%1&quot; (letter, a4, legal or executive)</source>
        <translation>unbekanntes Papierformat „%1“ (letter, a4, legal oder executive)</translation>
    </message>
    <message>
        <source>--start needs the number of the first label to print (1 or more)</source>
        <translation>--start braucht die Nummer des ersten zu druckenden Etiketts (1 oder mehr)</translation>
    </message>
    <message>
        <source>--offset needs DX,DY in millimetres</source>
        <translation>--offset braucht DX,DY in Millimetern</translation>
    </message>
    <message>
        <source>--offset needs DX,DY in millimetres, each between -20 and 20 (not &quot;%1&quot;)</source>
        <translation>--offset braucht DX,DY in Millimetern, jeweils zwischen -20 und 20 (nicht „%1“)</translation>
    </message>
    <message>
        <source>--stock needs a stock&apos;s vendor and product, as &quot;Avery 5160&quot;</source>
        <translation>--stock braucht Hersteller und Produkt eines Etikettenbogens, etwa &quot;Avery 5160&quot;</translation>
    </message>
    <message>
        <source>--printer needs a printer name</source>
        <translation>--printer braucht einen Druckernamen</translation>
    </message>
    <message>
        <source>--sides needs one, long, short or manual</source>
        <translation>--sides braucht one, long, short oder manual</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>more than one form file given (%1, %2)</source>
        <translation>mehr als eine Formulardatei angegeben (%1, %2)</translation>
    </message>
    <message>
        <source>no form file given</source>
        <translation>keine Formulardatei angegeben</translation>
    </message>
    <message>
        <source>--output OUT.pdf (or --printer NAME) is needed</source>
        <translation>--output AUS.pdf (oder --printer NAME) wird gebraucht</translation>
    </message>
    <message>
        <source>give either --output or --printer, not both</source>
        <translation>geben Sie entweder --output oder --printer an, nicht beide</translation>
    </message>
    <message>
        <source>--sheets ... prints as many sheets as an import file fills: give --import</source>
        <translation>--sheets ... druckt so viele Bögen, wie eine Importdatei füllt: geben Sie --import an</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the picture %1 cannot be found or read: the labels print without it</source>
        <translation>das Bild %1 wurde nicht gefunden oder kann nicht gelesen werden: die Etiketten werden ohne es gedruckt</translation>
    </message>
    <message>
        <source>there is no label stock named &quot;%1&quot; (lumetta stocks %1 lists those that match)</source>
        <translation>es gibt keinen Etikettenbogen namens „%1“ (lumetta stocks %1 listet die passenden auf)</translation>
    </message>
    <message>
        <source>%1 cannot be applied: %2</source>
        <translation>%1 kann nicht angewendet werden: %2</translation>
    </message>
    <message>
        <source>--start %1: a sheet holds %2 labels</source>
        <translation>--start %1: ein Bogen hat %2 Etiketten</translation>
    </message>
    <message>
        <source>there is no printer named %1</source>
        <translation>es gibt keinen Drucker namens %1</translation>
    </message>
    <message>
        <source>cannot write %1: the folder %2 does not exist</source>
        <translation>%1 kann nicht geschrieben werden: der Ordner %2 existiert nicht</translation>
    </message>
    <message>
        <source>Sheet %1 of %2</source>
        <translation>Bogen %1 von %2</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Bogen %1</translation>
    </message>
    <message>
        <source>nothing was printed: the import file holds no record</source>
        <translation>nichts wurde gedruckt: die Importdatei enthält keinen Datensatz</translation>
    </message>
    <message>
        <source>nothing was printed</source>
        <translation>nichts wurde gedruckt</translation>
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
    <message numerus="yes">
        <source>%1 %n Objects</source>
        <extracomment>An undo step over several objects: %1 the step&apos;s name (&quot;Move&quot;), %n how many objects.</extracomment>
        <translation>
            <numerusform>%1: %n Objekt</numerusform>
            <numerusform>%1: %n Objekte</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Align Left Edges</source>
        <translation>Linke Kanten ausrichten</translation>
    </message>
    <message>
        <source>Align Centres</source>
        <translation>Horizontale Mitten ausrichten</translation>
    </message>
    <message>
        <source>Align Right Edges</source>
        <translation>Rechte Kanten ausrichten</translation>
    </message>
    <message>
        <source>Align Top Edges</source>
        <translation>Obere Kanten ausrichten</translation>
    </message>
    <message>
        <source>Align Middles</source>
        <translation>Vertikale Mitten ausrichten</translation>
    </message>
    <message>
        <source>Align Bottom Edges</source>
        <translation>Untere Kanten ausrichten</translation>
    </message>
    <message>
        <source>Distribute Horizontally</source>
        <translation>Horizontal verteilen</translation>
    </message>
    <message>
        <source>Distribute Vertically</source>
        <translation>Vertikal verteilen</translation>
    </message>
    <message>
        <source>Same Width</source>
        <translation>Gleiche Breite</translation>
    </message>
    <message>
        <source>Same Height</source>
        <translation>Gleiche Höhe</translation>
    </message>
    <message>
        <source>Centre Horizontally</source>
        <translation>Horizontal zentrieren</translation>
    </message>
    <message>
        <source>Centre Vertically</source>
        <translation>Vertikal zentrieren</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Eine Ebene nach vorn</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Eine Ebene nach hinten</translation>
    </message>
    <message>
        <source>Position and Size</source>
        <translation>Position und Größe</translation>
    </message>
    <message>
        <source>%1 (Back)</source>
        <extracomment>An undo step&apos;s name (%1) with the side of the card it changed.</extracomment>
        <translation>%1 (Rückseite)</translation>
    </message>
    <message>
        <source>%1 (Front)</source>
        <extracomment>An undo step&apos;s name (%1) with the side of the card it changed.</extracomment>
        <translation>%1 (Vorderseite)</translation>
    </message>
    <message>
        <source>Format Template</source>
        <translation>Formatvorlage</translation>
    </message>
    <message>
        <source>Crop Marks</source>
        <translation>Schnittmarken</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Label Stock</source>
        <translation>Etikettenmaterial</translation>
    </message>
    <message>
        <source>Rows and Columns</source>
        <translation>Zeilen und Spalten</translation>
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
    <name>Files</name>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp *.svg *.svgz);;All files (*)</source>
        <extracomment>A file dialog&apos;s filters, separated by &quot;;;&quot;: the names shown and in brackets the patterns (keep the patterns as they are).</extracomment>
        <translation>Bilder (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp *.svg *.svgz);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>The changes have not been saved.  OK to discard?</source>
        <translation>Die Änderungen wurden nicht gespeichert.  Verwerfen?</translation>
    </message>
    <message>
        <source>New Form</source>
        <translation>Neues Formular</translation>
    </message>
    <message>
        <source>File already exists.  OK to overwrite?</source>
        <translation>Die Datei existiert bereits.  Überschreiben?</translation>
    </message>
    <message>
        <source>Forms (*.frm)|*.frm</source>
        <extracomment>A file dialog&apos;s filter: the name shown, then after &apos;|&apos; the pattern (keep it as it is).</extracomment>
        <translation>Formulare (*.frm)|*.frm</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; no longer exists.  It has been removed from the list of recent files.</source>
        <translation>Die Datei „%1“ existiert nicht mehr.  Sie wurde aus der Liste der zuletzt geöffneten Dateien entfernt.</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Die Datei %1 existiert nicht.</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 ist keine Datei.</translation>
    </message>
    <message>
        <source>%1 is too large to be a form file.</source>
        <translation>%1 ist zu groß für eine Formulardatei.</translation>
    </message>
    <message>
        <source>%1 on the back</source>
        <extracomment>One of the objects a message lists (%1: e.g. &quot;text object 3&quot;) on the back of the card.</extracomment>
        <translation>%1 auf der Rückseite</translation>
    </message>
    <message>
        <source>These images of the form cannot be found or read:

%1</source>
        <translation>Diese Bilder des Formulars können nicht gefunden oder gelesen werden:

%1</translation>
    </message>
    <message>
        <source>image %1</source>
        <translation>Bild %1</translation>
    </message>
    <message>
        <source>object %1</source>
        <translation>Objekt %1</translation>
    </message>
    <message>
        <source>bar code %1</source>
        <translation>Strichcode %1</translation>
    </message>
    <message>
        <source>POSTNET code %1</source>
        <translation>POSTNET-Code %1</translation>
    </message>
    <message>
        <source>text object %1</source>
        <translation>Textobjekt %1</translation>
    </message>
    <message>
        <source>symbol %1</source>
        <translation>Symbol %1</translation>
    </message>
    <message>
        <source>rotated text %1</source>
        <translation>gedrehter Text %1</translation>
    </message>
    <message>
        <source>The form was saved, but these objects will not read back from the file as they are: %1.

A line of text that reads as a record marker (such as *TEXT*), a text that starts with an empty line and a line break in a one-line text change when the file is opened again.</source>
        <translation>Das Formular wurde gespeichert, aber diese Objekte werden aus der Datei nicht so gelesen, wie sie sind: %1.

Eine Textzeile, die als Datensatzmarke gelesen wird (etwa *TEXT*), ein Text, der mit einer leeren Zeile beginnt, und ein Zeilenumbruch in einem einzeiligen Text ändern sich, wenn die Datei wieder geöffnet wird.</translation>
    </message>
    <message>
        <source>Incompatible format.</source>
        <translation>Inkompatibles Format.</translation>
    </message>
    <message>
        <source>Form Templates (*.fmt)|*.fmt</source>
        <extracomment>A file dialog&apos;s filter: the name shown, then after &apos;|&apos; the pattern (keep it as it is).</extracomment>
        <translation>Formularvorlagen (*.fmt)|*.fmt</translation>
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
    <message>
        <source>Sheet Left Margin</source>
        <translation>Linker Rand</translation>
    </message>
    <message>
        <source>Sheet Top Margin</source>
        <translation>Oberer Rand</translation>
    </message>
    <message>
        <source>Form/Label Width</source>
        <translation>Etikettenbreite</translation>
    </message>
    <message>
        <source>Form/Label Height</source>
        <translation>Etikettenhöhe</translation>
    </message>
    <message>
        <source>Number of  Rows</source>
        <translation>Anzahl Reihen</translation>
    </message>
    <message>
        <source>Number of Columns</source>
        <translation>Anzahl Spalten</translation>
    </message>
    <message>
        <source>Column Gap</source>
        <translation>Spaltenabstand</translation>
    </message>
    <message>
        <source>Row Gap</source>
        <translation>Reihenabstand</translation>
    </message>
    <message>
        <source> Label</source>
        <extracomment>The one label named in the drawing of a sheet (a blank before it).</extracomment>
        <translation> Etikett</translation>
    </message>
    <message>
        <source>Format Control</source>
        <translation>Formatsteuerung</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Online &amp;Help</source>
        <translation>&amp;Online-Hilfe</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Abmessungen</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>the group of the units of measure</comment>
        <translation>Maßeinheit</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <source>Crop Marks</source>
        <translation>Schnittmarken</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Missing data</source>
        <translation>Fehlende Angaben</translation>
    </message>
    <message>
        <source>&amp;Business Cards (2&apos;&apos; x 3½&apos;&apos;)</source>
        <translation>&amp;Visitenkarten (2&apos;&apos; x 3½&apos;&apos;)</translation>
    </message>
    <message>
        <source>Form Editor (Business Cards 2&apos;&apos; x 3½&apos;&apos;, 2 c, 5 r)</source>
        <translation>Formulareditor (Visitenkarten 2&apos;&apos; x 3½&apos;&apos;, 2 Sp., 5 R.)</translation>
    </message>
    <message>
        <source>&amp;Post Cards (3 ½&apos;&apos; x 6&apos;&apos;)</source>
        <translation>&amp;Postkarten (3 ½&apos;&apos; x 6&apos;&apos;)</translation>
    </message>
    <message>
        <source>Form Editor (Post Cards 3½&apos;&apos; x 6&apos;&apos;, 1 column, 3 r) </source>
        <translation>Formulareditor (Postkarten 3½&apos;&apos; x 6&apos;&apos;, 1 Spalte, 3 R.) </translation>
    </message>
    <message>
        <source>&amp;Very Small Labels (½&quot; x 1¾&quot;)</source>
        <translation>Se&amp;hr kleine Etiketten (½&quot; x 1¾&quot;)</translation>
    </message>
    <message>
        <source>Form Editor (Very Small Labels ½&apos;&apos; x 1¾&apos;&apos;,  4 c, 20 r) </source>
        <translation>Formulareditor (Sehr kleine Etiketten ½&apos;&apos; x 1¾&apos;&apos;, 4 Sp., 20 R.) </translation>
    </message>
    <message>
        <source>&amp;Small Labels (1&apos;&apos; x 2 5/8&apos;&apos;)</source>
        <translation>&amp;Kleine Etiketten (1&apos;&apos; x 2 5/8&apos;&apos;)</translation>
    </message>
    <message>
        <source>Form Editor (Small Labels 1&apos;&apos; x 2 5/8&apos;&apos;,  3 c, 10 r) </source>
        <translation>Formulareditor (Kleine Etiketten 1&apos;&apos; x 2 5/8&apos;&apos;, 3 Sp., 10 R.) </translation>
    </message>
    <message>
        <source>&amp;Medium Labels (1 1/3&apos;&apos; x 4&apos;&apos;)</source>
        <translation>&amp;Mittlere Etiketten (1 1/3&apos;&apos; x 4&apos;&apos;)</translation>
    </message>
    <message>
        <source>Form Editor (Medium Labels 1 1/3&apos;&apos; x 4&apos;&apos;,  2 c, 7 r) </source>
        <translation>Formulareditor (Mittlere Etiketten 1 1/3&apos;&apos; x 4&apos;&apos;, 2 Sp., 7 R.) </translation>
    </message>
    <message>
        <source>&amp;Large Labels (2&apos;&apos; x 4&apos;&apos;)</source>
        <translation>G&amp;roße Etiketten (2&apos;&apos; x 4&apos;&apos;)</translation>
    </message>
    <message>
        <source>Form Editor (Large Labels 2&apos;&apos; x 4&apos;&apos;,  2 c, 5 r) </source>
        <translation>Formulareditor (Große Etiketten 2&apos;&apos; x 4&apos;&apos;, 2 Sp., 5 R.) </translation>
    </message>
    <message>
        <source>&amp;Diskette Face Labels (2&apos;&apos; x 2 2/3&apos;&apos; )</source>
        <translation>&amp;Disketten-Etiketten (2&apos;&apos; x 2 2/3&apos;&apos; )</translation>
    </message>
    <message>
        <source>Form Editor (3.5 &apos;&apos; Diskette, 3 c, 5 r) </source>
        <translation>Formulareditor (3,5&apos;&apos;-Diskette, 3 Sp., 5 R.) </translation>
    </message>
    <message>
        <source>A&amp;4 (297 mm x 210 mm)</source>
        <translation>A&amp;4 (297 mm x 210 mm)</translation>
    </message>
    <message>
        <source>Form Editor  (A4 Letter Size 297 mm x 210 mm) </source>
        <translation>Formulareditor (A4, 297 mm x 210 mm) </translation>
    </message>
    <message>
        <source>Le&amp;tter (11&quot; x 8½&quot;)</source>
        <translation>Le&amp;tter (11&quot; x 8½&quot;)</translation>
    </message>
    <message>
        <source>Form Editor (Letter Size 11&apos;&apos; x 8½&apos;&apos;)</source>
        <translation>Formulareditor (Letter 11&apos;&apos; x 8½&apos;&apos;)</translation>
    </message>
    <message>
        <source>Le&amp;gal (14&quot; x 8½&quot;)</source>
        <translation>Le&amp;gal (14&quot; x 8½&quot;)</translation>
    </message>
    <message>
        <source>Form Editor (Legal Letter 14&apos;&apos; x 8½&apos;&apos;)</source>
        <translation>Formulareditor (Legal 14&apos;&apos; x 8½&apos;&apos;)</translation>
    </message>
    <message>
        <source>&amp;Executive (10½&quot; x 7¼&quot;)</source>
        <translation>&amp;Executive (10½&quot; x 7¼&quot;)</translation>
    </message>
    <message>
        <source>Form Editor (Executive Letter 10½&apos;&apos; x 7¼&apos;&apos;)</source>
        <translation>Formulareditor (Executive 10½&apos;&apos; x 7¼&apos;&apos;)</translation>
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
    <message>
        <source>Sorvane Lumetta Help</source>
        <translation>Sorvane Lumetta – Hilfe</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>Hilfe ist nicht verfügbar</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>Die Hilfedatei %1 konnte nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>Sorvane Lumetta Help</source>
        <translation>Sorvane Lumetta – Hilfe</translation>
    </message>
    <message>
        <source>The main window</source>
        <translation>Das Hauptfenster</translation>
    </message>
    <message>
        <source>The Form Editor</source>
        <translation>Der Formulareditor</translation>
    </message>
    <message>
        <source>The canvas</source>
        <translation>Die Zeichenfläche</translation>
    </message>
    <message>
        <source>The status bar</source>
        <translation>Die Statusleiste</translation>
    </message>
    <message>
        <source>The vertical scroll bar</source>
        <translation>Die vertikale Bildlaufleiste</translation>
    </message>
    <message>
        <source>The horizontal scroll bar</source>
        <translation>Die horizontale Bildlaufleiste</translation>
    </message>
    <message>
        <source>The tool bar</source>
        <translation>Die Werkzeugleiste</translation>
    </message>
    <message>
        <source>The instructions panel</source>
        <translation>Der Anleitungsbereich</translation>
    </message>
    <message>
        <source>The Text Panel</source>
        <translation>Der Textbereich</translation>
    </message>
    <message>
        <source>The Rotated Text Panel</source>
        <translation>Der Bereich für gedrehten Text</translation>
    </message>
    <message>
        <source>The Symbol Panel</source>
        <translation>Der Symbolbereich</translation>
    </message>
    <message>
        <source>The Graphics Panel</source>
        <translation>Der Grafikbereich</translation>
    </message>
    <message>
        <source>The Line Panel</source>
        <translation>Der Linienbereich</translation>
    </message>
    <message>
        <source>The Shape Panel</source>
        <translation>Der Formbereich</translation>
    </message>
    <message>
        <source>The hint line</source>
        <translation>Die Hinweiszeile</translation>
    </message>
    <message>
        <source>The Form Editor&apos;s menus</source>
        <translation>Die Menüs des Formulareditors</translation>
    </message>
    <message>
        <source>The Format Control window</source>
        <translation>Das Fenster Formatsteuerung</translation>
    </message>
    <message>
        <source>The Label Stock window</source>
        <translation>Das Fenster Etikettenmaterial</translation>
    </message>
    <message>
        <source>Preview Data (View menu, Ctrl+M)</source>
        <translation>Datenvorschau (Menü Ansicht, Strg+M)</translation>
    </message>
    <message>
        <source>The Print Control window</source>
        <translation>Das Fenster Drucksteuerung</translation>
    </message>
    <message>
        <source>Technical Support</source>
        <translation>Technische Unterstützung</translation>
    </message>
    <message>
        <source>Files of the program</source>
        <translation>Die Dateien des Programms</translation>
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
        <source>Its part %1 cannot be read: out of memory.</source>
        <translation>Ihr Teil %1 kann nicht gelesen werden: der Speicher reicht nicht.</translation>
    </message>
    <message>
        <source>The reading was stopped.</source>
        <translation>Das Lesen wurde abgebrochen.</translation>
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
    <message>
        <source>Its records come to more than %1 MiB: it is too large to be read.</source>
        <translation>Ihre Datensätze ergeben mehr als %1 MiB: sie ist zu groß zum Lesen.</translation>
    </message>
</context>
<context>
    <name>LabelStock</name>
    <message>
        <source>Vendor</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Anordnung</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>%1 (as %2)</source>
        <extracomment>A stock&apos;s description (%1) and the product whose sheet it is (%2).</extracomment>
        <translation>%1 (wie %2)</translation>
    </message>
    <message>
        <source>Cannot be applied: %1</source>
        <translation>Nicht anwendbar: %1</translation>
    </message>
    <message>
        <source>Label Stock</source>
        <translation>Etikettenmaterial</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>vendor, product number or description</source>
        <translation>Hersteller, Produktnummer oder Beschreibung</translation>
    </message>
    <message>
        <source>S&amp;hape:</source>
        <translation>&amp;Form:</translation>
    </message>
    <message>
        <source>All shapes</source>
        <translation>Alle Formen</translation>
    </message>
    <message>
        <source>Rectangles</source>
        <translation>Rechtecke</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Rund</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Oval</translation>
    </message>
    <message>
        <source>CD/DVD</source>
        <translation>CD/DVD</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Ü&amp;bernehmen</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importieren…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>No stock matches &quot;%1&quot;.</source>
        <translation>Kein Etikettenbogen passt zu „%1“.</translation>
    </message>
    <message numerus="yes">
        <source>%n labels (%1)</source>
        <extracomment>%n: the labels of a sheet, %1: how they lie on it (&quot;3 across, 10 down&quot;).</extracomment>
        <translation>
            <numerusform>%n Etikett (%1)</numerusform>
            <numerusform>%n Etiketten (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 across, %2 down</source>
        <translation>%1 nebeneinander, %2 untereinander</translation>
    </message>
    <message>
        <source>%1 layouts: %2</source>
        <translation>%1 Anordnungen: %2</translation>
    </message>
    <message>
        <source>Paper: %1</source>
        <translation>Papier: %1</translation>
    </message>
    <message>
        <source>The same sheet as %1 %2.</source>
        <translation>Derselbe Bogen wie %1 %2.</translation>
    </message>
    <message>
        <source>Cannot be applied: %1.</source>
        <translation>Nicht anwendbar: %1.</translation>
    </message>
    <message>
        <source>No label templates were found. Looked in:</source>
        <translation>Es wurden keine Etikettenvorlagen gefunden. Gesucht in:</translation>
    </message>
    <message>
        <source>Install glabels-data, or import a template file.</source>
        <translation>Installieren Sie glabels-data oder importieren Sie eine Vorlagendatei.</translation>
    </message>
    <message>
        <source>%1 of %2 stocks.</source>
        <translation>%1 von %2 Etikettenbögen.</translation>
    </message>
    <message>
        <source>%1 stocks.</source>
        <translation>%1 Etikettenbögen.</translation>
    </message>
    <message>
        <source>%1 cannot be applied: %2.</source>
        <translation>%1 kann nicht angewendet werden: %2.</translation>
    </message>
    <message>
        <source>Import Label Templates</source>
        <translation>Etikettenvorlagen importieren</translation>
    </message>
    <message>
        <source>it holds no new label stock</source>
        <translation>sie enthält kein neues Etikettenmaterial</translation>
    </message>
    <message>
        <source>No label stock was imported from %1: %2</source>
        <translation>Aus %1 wurde kein Etikettenmaterial importiert: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n label stocks imported from %1.</source>
        <translation>
            <numerusform>%n Etikettenbogen aus %1 importiert.</numerusform>
            <numerusform>%n Etikettenbögen aus %1 importiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>A copy is kept in %1.</source>
        <translation>Eine Kopie liegt in %1.</translation>
    </message>
    <message>
        <source>Label Templates (*.xml)|*.xml</source>
        <extracomment>A file dialog&apos;s filter: the name shown, then after &apos;|&apos; the pattern (keep it as it is).</extracomment>
        <translation>Etikettenvorlagen (*.xml)|*.xml</translation>
    </message>
    <message>
        <source>%1 %2 round</source>
        <translation>%1 %2 rund</translation>
    </message>
    <message>
        <source>CD/DVD %1 %3, hole %2 %3</source>
        <translation>CD/DVD %1 %3, Loch %2 %3</translation>
    </message>
    <message>
        <source>%1 oval</source>
        <extracomment>An oval label&apos;s size (%1: &quot;2 x 3 in&quot;).</extracomment>
        <translation>%1 oval</translation>
    </message>
    <message>
        <source>round, %1 %2</source>
        <translation>rund, %1 %2</translation>
    </message>
    <message>
        <source>oval, %1</source>
        <translation>oval, %1</translation>
    </message>
    <message>
        <source>%1, cut to %2</source>
        <translation>%1, zugeschnitten auf %2</translation>
    </message>
    <message>
        <source>rounded rectangle, %1</source>
        <translation>abgerundetes Rechteck, %1</translation>
    </message>
    <message>
        <source>rectangle, %1</source>
        <translation>Rechteck, %1</translation>
    </message>
    <message>
        <source>Form Editor (%1%2 %3, %4 c, %5 r)</source>
        <extracomment>The editor&apos;s caption after a stock is applied: c for columns, r for rows.</extracomment>
        <translation>Formulareditor (%1%2 %3, %4 Sp., %5 R.)</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: Datei nicht gefunden</translation>
    </message>
    <message>
        <source>%1: not a regular file, skipped</source>
        <translation>%1: keine reguläre Datei, übersprungen</translation>
    </message>
    <message>
        <source>%1: larger than %2 MB, skipped</source>
        <translation>%1: größer als %2 MB, übersprungen</translation>
    </message>
    <message>
        <source>%1: declares a document type (entities are not accepted), skipped</source>
        <translation>%1: deklariert einen Dokumenttyp (Entitäten werden nicht angenommen), übersprungen</translation>
    </message>
    <message>
        <source>%1: line %2: %3, skipped</source>
        <translation>%1: Zeile %2: %3, übersprungen</translation>
    </message>
    <message>
        <source>%1: an element with more than %2 attributes, skipped</source>
        <translation>%1: ein Element mit mehr als %2 Attributen, übersprungen</translation>
    </message>
    <message>
        <source>%1: %2, skipped</source>
        <translation>%1: %2, übersprungen</translation>
    </message>
    <message>
        <source>no XML elements</source>
        <translation>keine XML-Elemente</translation>
    </message>
    <message>
        <source>%1: not a label template file (root element &lt;%2&gt;), skipped</source>
        <translation>%1: keine Etikettenvorlagendatei (Wurzelelement &lt;%2&gt;), übersprungen</translation>
    </message>
    <message>
        <source>%1: %2 %3: %4, skipped</source>
        <translation>%1: %2 %3: %4, übersprungen</translation>
    </message>
    <message>
        <source>%1: more than %2 templates in the catalogue; the rest is skipped</source>
        <translation>%1: mehr als %2 Vorlagen im Katalog; der Rest wird übersprungen</translation>
    </message>
    <message>
        <source>no brand or product number</source>
        <translation>keine Marke oder Produktnummer</translation>
    </message>
    <message>
        <source>its labels (%1) have a shape this program does not know</source>
        <translation>seine Etiketten (%1) haben eine Form, die dieses Programm nicht kennt</translation>
    </message>
    <message>
        <source>impossible label size</source>
        <translation>unmögliche Etikettengröße</translation>
    </message>
    <message>
        <source>impossible layout</source>
        <translation>unmögliche Anordnung</translation>
    </message>
    <message>
        <source>no layout</source>
        <translation>keine Anordnung</translation>
    </message>
    <message>
        <source>no label</source>
        <translation>kein Etikett</translation>
    </message>
    <message>
        <source>its layouts hold %1 different labels; one sheet format holds labels of one size and shape</source>
        <translation>seine Anordnungen enthalten %1 verschiedene Etiketten; ein Bogenformat enthält Etiketten einer Größe und Form</translation>
    </message>
    <message>
        <source>its labels lie in %1 layouts; at most %2 are read</source>
        <translation>seine Etiketten liegen in %1 Anordnungen; höchstens %2 werden gelesen</translation>
    </message>
    <message>
        <source>its columns overlap (pitch smaller than the label)</source>
        <translation>seine Spalten überlappen sich (Abstand kleiner als das Etikett)</translation>
    </message>
    <message>
        <source>its rows overlap (pitch smaller than the label)</source>
        <translation>seine Reihen überlappen sich (Abstand kleiner als das Etikett)</translation>
    </message>
    <message>
        <source>equivalent of %1 %2, which is not in the catalogue</source>
        <translation>entspricht %1 %2, das nicht im Katalog ist</translation>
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
        <source>F&amp;ront</source>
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
        <source>Bring F&amp;orward</source>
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
        <source>Ord&amp;er</source>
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
        <source>%1 P&amp;roperties</source>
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
        <source>%1 is being read: fields by number</source>
        <translation>%1 wird gelesen: Felder nach Nummer</translation>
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
        <translation>Dr&amp;ehen</translation>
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
        <translation>OK &amp;Import</translation>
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
        <translation>&amp;Schrift</translation>
    </message>
    <message>
        <source>&amp;ASCII Char</source>
        <translation>&amp;Zeichen</translation>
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
        <translation>Farb&amp;e</translation>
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
        <translation>Da&amp;tenfeld…</translation>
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
        <translation>Rahm&amp;enfarbe</translation>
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
        <translation>Mittig</translation>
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
    <name>Preview</name>
    <message>
        <source>Print Preview - %1</source>
        <translation>Druckvorschau - %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a tool tip and its key</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>First sheet</source>
        <translation>Erster Bogen</translation>
    </message>
    <message>
        <source>Previous sheet</source>
        <translation>Vorheriger Bogen</translation>
    </message>
    <message>
        <source>Sheet to show</source>
        <translation>Angezeigter Bogen</translation>
    </message>
    <message>
        <source>Next sheet</source>
        <translation>Nächster Bogen</translation>
    </message>
    <message>
        <source>Last sheet</source>
        <translation>Letzter Bogen</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>The whole sheet in the window</source>
        <translation>Den ganzen Bogen im Fenster</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Sheet %1 (counting the sheets...)</source>
        <translation>Bogen %1 (die Bögen werden gezählt...)</translation>
    </message>
    <message>
        <source>Sheet %1 of %2</source>
        <translation>Bogen %1 von %2</translation>
    </message>
    <message>
        <source>%1, back</source>
        <translation>%1, Rückseite</translation>
    </message>
    <message>
        <source>%1, front</source>
        <translation>%1, Vorderseite</translation>
    </message>
    <message>
        <source>%1 (not drawn: a bar code on it cannot be encoded)</source>
        <translation>%1 (nicht gezeichnet: ein Strichcode darauf kann nicht codiert werden)</translation>
    </message>
    <message>
        <source>%1 (the import file cannot be read again: %2)</source>
        <translation>%1 (die Importdatei kann nicht erneut gelesen werden: %2)</translation>
    </message>
    <message>
        <source>Click the first free label of the sheet</source>
        <translation>Klicken Sie auf das erste freie Etikett des Bogens</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>Not printed (give --yes to print anyway).</source>
        <translation>Nicht gedruckt (mit --yes trotzdem drucken).</translation>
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
    <message>
        <source>%1 holds %2 but is not marked for import: print it as typed?</source>
        <extracomment>Text 3 holds [Name] but is not marked for import: print it as typed?</extracomment>
        <translation>%1 enthält %2, ist aber nicht für den Import markiert: so drucken, wie es eingegeben ist?</translation>
    </message>
    <message>
        <source>%1 holds %2 but is not marked for import, and 1 more caption like it: print them as typed?</source>
        <translation>%1 enthält %2, ist aber nicht für den Import markiert, und ein weiterer Text ebenso: so drucken, wie sie eingegeben sind?</translation>
    </message>
    <message>
        <source>%1 holds %2 but is not marked for import, and %3 more captions like it: print them as typed?</source>
        <translation>%1 enthält %2, ist aber nicht für den Import markiert, und %3 weitere Texte ebenso: so drucken, wie sie eingegeben sind?</translation>
    </message>
    <message>
        <source>the output %1 would overwrite the input file %2</source>
        <translation>die Ausgabe %1 würde die Eingabedatei %2 überschreiben</translation>
    </message>
    <message>
        <source>The painter is not active.</source>
        <translation>Der Zeichner ist nicht aktiv.</translation>
    </message>
    <message>
        <source>Cannot write the PDF file %1. %2</source>
        <translation>Die PDF-Datei %1 kann nicht geschrieben werden. %2</translation>
    </message>
    <message>
        <source>Cannot write the PDF file %1.</source>
        <translation>Die PDF-Datei %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Cannot write the PDF file %1. %2.</source>
        <translation>Die PDF-Datei %1 kann nicht geschrieben werden. %2.</translation>
    </message>
    <message>
        <source>Warning! This printer does not print on both sides: each back page will come on a sheet of its own. To print the backs on the fronts&apos; sheets, choose &quot;Two, turn the stack by hand&quot;.  OK to proceed?</source>
        <translation>Achtung! Dieser Drucker druckt nicht beidseitig: jede Rückseite kommt auf einen eigenen Bogen. Um die Rückseiten auf die Bögen der Vorderseiten zu drucken, wählen Sie „Zwei, Stapel von Hand wenden“.  Fortfahren?</translation>
    </message>
    <message>
        <source>Turn the printed sheets over and put them back in the tray, then press OK</source>
        <translation>Wenden Sie die gedruckten Bögen, legen Sie sie wieder in das Fach und klicken Sie dann auf OK</translation>
    </message>
    <message>
        <source>1 sheet</source>
        <translation>1 Bogen</translation>
    </message>
    <message>
        <source>%1 sheets</source>
        <translation>%1 Bögen</translation>
    </message>
    <message>
        <source>1 label cut at its edges</source>
        <translation>1 Etikett an seinen Rändern abgeschnitten</translation>
    </message>
    <message>
        <source>%1 labels cut at their edges</source>
        <translation>%1 Etiketten an ihren Rändern abgeschnitten</translation>
    </message>
    <message>
        <source>Stopped after sheet %1</source>
        <translation>Nach Bogen %1 angehalten</translation>
    </message>
    <message>
        <source>Stopped after sheet %1 (%2)</source>
        <translation>Nach Bogen %1 angehalten (%2)</translation>
    </message>
    <message>
        <source>1 label</source>
        <translation>1 Etikett</translation>
    </message>
    <message>
        <source>%1 labels</source>
        <translation>%1 Etiketten</translation>
    </message>
    <message>
        <source>%1, 1 cut at its edges</source>
        <translation>%1, 1 an seinen Rändern abgeschnitten</translation>
    </message>
    <message>
        <source>%1, %2 cut at their edges</source>
        <translation>%1, %2 an ihren Rändern abgeschnitten</translation>
    </message>
    <message>
        <source>Printed %1 (%2) to %3</source>
        <extracomment>Printed 3 sheets (90 labels) to /home/me/labels.pdf</extracomment>
        <translation>%1 (%2) gedruckt in %3</translation>
    </message>
    <message>
        <source>Sent %1 to printer %2</source>
        <extracomment>Sent 3 sheets to printer NAME</extracomment>
        <translation>%1 an Drucker %2 gesendet</translation>
    </message>
    <message>
        <source>Sent %1 to printer %2 (%3)</source>
        <translation>%1 an Drucker %2 gesendet (%3)</translation>
    </message>
    <message>
        <source>Nothing was printed</source>
        <translation>Nichts wurde gedruckt</translation>
    </message>
    <message>
        <source>Printing failed</source>
        <translation>Drucken fehlgeschlagen</translation>
    </message>
    <message>
        <source>Stopped after sheet %1: a bar code could not be encoded</source>
        <translation>Nach Bogen %1 angehalten: ein Strichcode konnte nicht codiert werden</translation>
    </message>
    <message>
        <source>Nothing was printed: a bar code could not be encoded</source>
        <translation>Nichts wurde gedruckt: ein Strichcode konnte nicht codiert werden</translation>
    </message>
    <message>
        <source>1 label had drawing past its edge; it was cut there</source>
        <translation>1 Etikett hatte Zeichnung über seinen Rand hinaus; sie wurde dort abgeschnitten</translation>
    </message>
    <message>
        <source>%1 labels had drawing past their edges; it was cut there</source>
        <translation>%1 Etiketten hatten Zeichnung über ihre Ränder hinaus; sie wurde dort abgeschnitten</translation>
    </message>
    <message>
        <source>1 record of the import file was not printed: the job ends after %1 sheets.</source>
        <translation>1 Datensatz der Importdatei wurde nicht gedruckt: der Auftrag endet nach %1 Bögen.</translation>
    </message>
    <message>
        <source>%1 records of the import file were not printed: the job ends after %2 sheets.</source>
        <translation>%1 Datensätze der Importdatei wurden nicht gedruckt: der Auftrag endet nach %2 Bögen.</translation>
    </message>
    <message>
        <source>Warning! The labels have no width or no height: nothing on them will show.  OK to proceed?</source>
        <translation>Achtung! Die Etiketten haben keine Breite oder keine Höhe: nichts darauf wird sichtbar.  Fortfahren?</translation>
    </message>
    <message>
        <source>Enter number of sheets to be printed</source>
        <translation>Geben Sie die Anzahl der zu druckenden Bögen ein</translation>
    </message>
    <message>
        <source>Please specify file name for imported text.</source>
        <translation>Bitte geben Sie den Dateinamen für den importierten Text an.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>There is an import file, but no import fields are specified&apos;</source>
        <translation>Es gibt eine Importdatei, aber keine Importfelder sind angegeben</translation>
    </message>
    <message>
        <source>The import file %1 cannot be read. %2</source>
        <translation>Die Importdatei %1 kann nicht gelesen werden. %2</translation>
    </message>
    <message>
        <source>%1 import file not found</source>
        <translation>Importdatei %1 nicht gefunden</translation>
    </message>
    <message>
        <source>Warning! Labels may not fit on page (vertical).  OK to proceed?</source>
        <translation>Achtung! Die Etiketten passen vielleicht nicht auf die Seite (senkrecht).  Fortfahren?</translation>
    </message>
    <message>
        <source>Warning! Labels may not fit on page (horizontal).  OK to proceed?</source>
        <translation>Achtung! Die Etiketten passen vielleicht nicht auf die Seite (waagerecht).  Fortfahren?</translation>
    </message>
    <message>
        <source>1 label was printed without a bar code whose data could not be encoded.</source>
        <translation>1 Etikett wurde ohne einen Strichcode gedruckt, dessen Daten nicht codiert werden konnten.</translation>
    </message>
    <message>
        <source>%1 labels were printed without a bar code whose data could not be encoded.</source>
        <translation>%1 Etiketten wurden ohne einen Strichcode gedruckt, dessen Daten nicht codiert werden konnten.</translation>
    </message>
    <message>
        <source>Calibration page: the back of the sheet</source>
        <translation>Kalibrierseite: die Rückseite des Bogens</translation>
    </message>
    <message>
        <source>Calibration page</source>
        <translation>Kalibrierseite</translation>
    </message>
    <message>
        <source>Each cross lies 25.4 mm (1 inch) from the two nearest edges of the paper, and the rulers count millimetres from its left and top edges. Measure where the crosses lie.</source>
        <translation>Jedes Kreuz liegt 25,4 mm (1 Zoll) von den beiden nächsten Kanten des Papiers entfernt, und die Lineale zählen Millimeter ab seiner linken und oberen Kante. Messen Sie, wo die Kreuze liegen.</translation>
    </message>
    <message>
        <source>Then, in Calibrate, enter how far the print must move to put them there, in mm: right and down are positive. A cross 26.4 mm from the left edge needs -1.</source>
        <translation>Geben Sie dann unter Kalibrieren ein, wie weit der Druck rücken muss, damit sie dort liegen, in mm: rechts und unten sind positiv. Ein Kreuz 26,4 mm von der linken Kante braucht -1.</translation>
    </message>
    <message>
        <source>bar code</source>
        <translation>Strichcode</translation>
    </message>
    <message>
        <source>Label %1 of sheet %2 (record %3)</source>
        <translation>Etikett %1 von Bogen %2 (Datensatz %3)</translation>
    </message>
    <message>
        <source>Label %1 of sheet %2</source>
        <translation>Etikett %1 von Bogen %2</translation>
    </message>
    <message>
        <source>%1: the %2 data &quot;%3&quot; cannot be encoded. %4</source>
        <translation>%1: die %2-Daten „%3“ können nicht codiert werden. %4</translation>
    </message>
    <message>
        <source>A sheet of %1 x %2 pixels (%3 dpi) is more than a PNG sheet may have (%4 megapixels)</source>
        <translation>Ein Bogen von %1 x %2 Pixeln (%3 dpi) ist größer, als ein PNG-Bogen sein darf (%4 Megapixel)</translation>
    </message>
    <message>
        <source>%1: print it at %2 dpi or less.</source>
        <translation>%1: drucken Sie ihn mit %2 dpi oder weniger.</translation>
    </message>
    <message>
        <source>%1: print it to a PDF file.</source>
        <translation>%1: drucken Sie ihn in eine PDF-Datei.</translation>
    </message>
    <message>
        <source>Sheet %1 would make an SVG file of more than %2 MB: print it to a PDF or PNG file.</source>
        <translation>Bogen %1 ergäbe eine SVG-Datei von mehr als %2 MB: drucken Sie ihn in eine PDF- oder PNG-Datei.</translation>
    </message>
    <message>
        <source>There is not enough memory for a sheet of %1 x %2 pixels.</source>
        <translation>Es ist nicht genug Speicher für einen Bogen von %1 x %2 Pixeln da.</translation>
    </message>
    <message>
        <source>Cannot write the image file %1.</source>
        <translation>Die Bilddatei %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Cannot draw the label.</source>
        <translation>Das Etikett kann nicht gezeichnet werden.</translation>
    </message>
    <message>
        <source>The printer %1 cannot be opened.</source>
        <translation>Der Drucker %1 kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The printer %1 did not take the document.</source>
        <translation>Der Drucker %1 hat das Dokument nicht angenommen.</translation>
    </message>
    <message>
        <source>The printer %1 did not take the job: %2</source>
        <translation>Der Drucker %1 hat den Auftrag nicht angenommen: %2</translation>
    </message>
    <message>
        <source>The printer %1 has stopped: the job waits in its queue.</source>
        <translation>Der Drucker %1 ist angehalten: der Auftrag wartet in seiner Warteschlange.</translation>
    </message>
    <message>
        <source>The recording device refuses to open.</source>
        <translation>Das Aufzeichnungsgerät lässt sich nicht öffnen.</translation>
    </message>
    <message>
        <source>Record %1 asks for %2 copies: a quantity must be a number up to %3 (0, an empty field or one that is not a number prints the record once).</source>
        <translation>Datensatz %1 verlangt %2 Kopien: eine Menge muss eine Zahl bis %3 sein (0, ein leeres Feld oder eines, das keine Zahl ist, druckt den Datensatz einmal).</translation>
    </message>
    <message>
        <source>The import file has no field &quot;%1&quot; for the number of copies.</source>
        <translation>Die Importdatei hat kein Feld „%1“ für die Anzahl der Kopien.</translation>
    </message>
    <message>
        <source>Cannot write the image file %1. %2</source>
        <translation>Die Bilddatei %1 kann nicht geschrieben werden. %2</translation>
    </message>
    <message>
        <source>Cannot write the image file %1. %2.</source>
        <translation>Die Bilddatei %1 kann nicht geschrieben werden. %2.</translation>
    </message>
    <message>
        <source>Unknown bar code symbology</source>
        <translation>Unbekannte Strichcode-Symbologie</translation>
    </message>
    <message>
        <source>Input too long (%1 bytes at most)</source>
        <translation>Eingabe zu lang (höchstens %1 Bytes)</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Kein Speicher mehr frei</translation>
    </message>
    <message>
        <source>The data cannot be encoded</source>
        <translation>Die Daten können nicht codiert werden</translation>
    </message>
    <message>
        <source>Now printing</source>
        <translation>Druck läuft</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Bogen %1</translation>
    </message>
    <message>
        <source>Label %1</source>
        <translation>Etikett %1</translation>
    </message>
    <message>
        <source>Paper stock:</source>
        <translation>Bogenformat:</translation>
    </message>
    <message>
        <source>Columns: %1</source>
        <extracomment>The status box&apos;s second line, above &quot;Rows: %1&quot;</extracomment>
        <translation>Spalten: %1</translation>
    </message>
    <message>
        <source>Rows:      %1</source>
        <extracomment>The status box&apos;s third line: spaces line the number up with the columns&apos; above</extracomment>
        <translation>Zeilen:   %1</translation>
    </message>
    <message>
        <source>Leave out the bar codes that cannot be encoded and go on printing?</source>
        <translation>Die Strichcodes, die nicht codiert werden können, weglassen und weiterdrucken?</translation>
    </message>
    <message>
        <source>%1 (give it with --sheets)</source>
        <extracomment>The job&apos;s question for the number of sheets, which the command line cannot ask</extracomment>
        <translation>%1 (mit --sheets angeben)</translation>
    </message>
</context>
<context>
    <name>PrintControl</name>
    <message>
        <source>Reading the import file...</source>
        <translation>Die Importdatei wird gelesen...</translation>
    </message>
    <message>
        <source>The import file cannot be read: %1</source>
        <translation>Die Importdatei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>PDF file</source>
        <extracomment>The PDF output among the printers</extracomment>
        <translation>PDF-Datei</translation>
    </message>
    <message>
        <source>Print Control</source>
        <translation>Drucksteuerung</translation>
    </message>
    <message>
        <source>Text Import File Name</source>
        <translation>Name der Text-Importdatei</translation>
    </message>
    <message>
        <source>Click to choose the text import file</source>
        <translation>Klicken Sie, um die Text-Importdatei zu wählen</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>Number of Sheets</source>
        <translation>Anzahl der Bögen</translation>
    </message>
    <message>
        <source>&amp;Crop Marks</source>
        <translation>Schnitt&amp;marken</translation>
    </message>
    <message>
        <source>First record holds field &amp;names</source>
        <translation>Erster Datensatz enthält Feld&amp;namen</translation>
    </message>
    <message>
        <source>Cop&amp;ies from field</source>
        <translation>&amp;Kopien aus Feld</translation>
    </message>
    <message>
        <source>Print each record on as many labels as this field says</source>
        <translation>Jeden Datensatz auf so viele Etiketten drucken, wie dieses Feld sagt</translation>
    </message>
    <message>
        <source>Sh&amp;eet</source>
        <translation>&amp;Blatt</translation>
    </message>
    <message>
        <source>The sheet of the spreadsheet whose rows are the records</source>
        <translation>Das Tabellenblatt, dessen Zeilen die Datensätze sind</translation>
    </message>
    <message>
        <source>Start at &amp;label</source>
        <translation>Start&amp;etikett</translation>
    </message>
    <message>
        <source>The first free label of the first sheet, counted row by row</source>
        <translation>Das erste freie Etikett des ersten Bogens, zeilenweise gezählt</translation>
    </message>
    <message>
        <source>Si&amp;des:</source>
        <translation>Se&amp;iten:</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Eine</translation>
    </message>
    <message>
        <source>Two, long edge</source>
        <translation>Zwei, lange Kante</translation>
    </message>
    <message>
        <source>Two, short edge</source>
        <translation>Zwei, kurze Kante</translation>
    </message>
    <message>
        <source>Two, turn the stack by hand</source>
        <translation>Zwei, Stapel von Hand wenden</translation>
    </message>
    <message>
        <source>How a form with a back design prints its backs</source>
        <translation>Wie ein Formular mit Rückseite seine Rückseiten druckt</translation>
    </message>
    <message>
        <source>&amp;Test Sheet</source>
        <translation>&amp;Testbogen</translation>
    </message>
    <message>
        <source>C&amp;alibrate…</source>
        <translation>K&amp;alibrieren…</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>D&amp;rucken</translation>
    </message>
    <message>
        <source>Printer Set&amp;up</source>
        <translation>Drucker&amp;einrichtung</translation>
    </message>
    <message>
        <source>&amp;STOP</source>
        <translation>ST&amp;OPP</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Stop Print</source>
        <translation>Druck &amp;anhalten</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Online &amp;Help</source>
        <translation>&amp;Online-Hilfe</translation>
    </message>
    <message>
        <source>Printer: %1</source>
        <translation>Drucker: %1</translation>
    </message>
    <message>
        <source>Printed the test sheet to %1</source>
        <translation>Testbogen gedruckt in %1</translation>
    </message>
    <message>
        <source>Sent the test sheet to printer %1</source>
        <translation>Testbogen an Drucker %1 gesendet</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <source>Printed the calibration page to %1</source>
        <translation>Kalibrierseite gedruckt in %1</translation>
    </message>
    <message>
        <source>Print to PDF File</source>
        <translation>In PDF-Datei drucken</translation>
    </message>
    <message>
        <source>PDF File</source>
        <translation>PDF-Datei</translation>
    </message>
    <message>
        <source>PNG images</source>
        <translation>PNG-Bilder</translation>
    </message>
    <message>
        <source>SVG files</source>
        <translation>SVG-Dateien</translation>
    </message>
    <message>
        <source>File already exists.  OK to overwrite?</source>
        <translation>Die Datei existiert bereits.  Überschreiben?</translation>
    </message>
    <message>
        <source>%1; 1 record left unprinted</source>
        <translation>%1; 1 Datensatz nicht gedruckt</translation>
    </message>
    <message>
        <source>%1; %2 records left unprinted</source>
        <translation>%1; %2 Datensätze nicht gedruckt</translation>
    </message>
    <message>
        <source>The import file holds no records: nothing was printed.</source>
        <translation>Die Importdatei enthält keine Datensätze: nichts wurde gedruckt.</translation>
    </message>
    <message>
        <source>Import files</source>
        <translation>Importdateien</translation>
    </message>
    <message>
        <source>Text Import File</source>
        <translation>Text-Importdatei</translation>
    </message>
    <message>
        <source>Comma-separated values</source>
        <translation>Kommagetrennte Werte</translation>
    </message>
    <message>
        <source>Spreadsheets</source>
        <translation>Tabellen</translation>
    </message>
    <message>
        <source>Address books</source>
        <translation>Adressbücher</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keines)</translation>
    </message>
    <message>
        <source>Number of copies must be set in Print Control window.</source>
        <translation>Die Anzahl der Kopien muss im Fenster Drucksteuerung eingestellt werden.</translation>
    </message>
    <message>
        <source>A PDF file is never shifted. To calibrate a printer, choose it in Printer Setup and print its calibration page.</source>
        <translation>Eine PDF-Datei wird nie verschoben. Um einen Drucker zu kalibrieren, wählen Sie ihn unter Druckereinrichtung und drucken Sie seine Kalibrierseite.</translation>
    </message>
    <message>
        <source>Print the calibration page to a PDF file all the same?</source>
        <translation>Die Kalibrierseite trotzdem in eine PDF-Datei drucken?</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <comment>button</comment>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>Printer Set&amp;up</source>
        <comment>button</comment>
        <translation>Dr&amp;ucker…</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>it is not a folder</source>
        <translation>es ist kein Ordner</translation>
    </message>
    <message>
        <source>the folder belongs to someone else</source>
        <translation>der Ordner gehört jemand anderem</translation>
    </message>
    <message>
        <source>Restore the unsaved changes to %1 from %2?</source>
        <translation>Die nicht gespeicherten Änderungen an %1 vom %2 wiederherstellen?</translation>
    </message>
    <message>
        <source>Restore the unsaved new form (never saved) from %1?</source>
        <translation>Das neue, nie gespeicherte Formular vom %1 wiederherstellen?</translation>
    </message>
    <message>
        <source>Unsaved Form</source>
        <translation>Nicht gespeichertes Formular</translation>
    </message>
    <message>
        <source>The unsaved form from %1 cannot be restored: %2
It has been kept as %3.</source>
        <translation>Das nicht gespeicherte Formular vom %1 kann nicht wiederhergestellt werden: %2
Es wurde als %3 aufbewahrt.</translation>
    </message>
    <message>
        <source>Unsaved changes cannot be kept safe in %1: %2
Save the form to keep them.</source>
        <translation>Nicht gespeicherte Änderungen können in %1 nicht gesichert werden: %2
Speichern Sie das Formular, um sie zu behalten.</translation>
    </message>
</context>
</TS>
