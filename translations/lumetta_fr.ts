<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Calibrate</name>
    <message>
        <source>Calibrate</source>
        <translation>Étalonner</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no offset: enter millimetres from -20 to 20.</source>
        <translation>« %1 » n&apos;est pas un décalage : entrez des millimètres de -20 à 20.</translation>
    </message>
    <message>
        <source>How far must the print move to the right, in mm (to the left: negative)?</source>
        <translation>De combien l&apos;impression doit-elle se déplacer vers la droite, en mm (vers la gauche : négatif) ?</translation>
    </message>
    <message>
        <source>How far must the print move down, in mm (up: negative)?</source>
        <translation>De combien l&apos;impression doit-elle se déplacer vers le bas, en mm (vers le haut : négatif) ?</translation>
    </message>
    <message>
        <source>Printer %1 is shifted by %2 mm right and %3 mm down</source>
        <translation>L&apos;imprimante %1 est décalée de %2 mm vers la droite et %3 mm vers le bas</translation>
    </message>
    <message>
        <source>On the back of the page: how far must the print move to the right, in mm (to the left: negative)?</source>
        <translation>Au verso de la page : de combien l&apos;impression doit-elle se déplacer vers la droite, en mm (vers la gauche : négatif) ?</translation>
    </message>
    <message>
        <source>On the back of the page: how far must the print move down, in mm (up: negative)?</source>
        <translation>Au verso de la page : de combien l&apos;impression doit-elle se déplacer vers le bas, en mm (vers le haut : négatif) ?</translation>
    </message>
    <message>
        <source>%1, its back pages by %2 mm right and %3 mm down</source>
        <translation>%1, ses versos de %2 mm vers la droite et %3 mm vers le bas</translation>
    </message>
</context>
<context>
    <name>Canvas</name>
    <message>
        <source>This object is locked.  Press Yes to unlock.</source>
        <translation>Cet objet est verrouillé.  Appuyez sur Oui pour le déverrouiller.</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Verrouillé</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this graphics object (%1)?</source>
        <translation>Voulez-vous vraiment supprimer cet objet image (%1) ?</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>Stands for the text of a text object that has none, in the question before it is deleted</extracomment>
        <translation>vide</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this text object (%1)?</source>
        <translation>Voulez-vous vraiment supprimer cet objet texte (%1) ?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this bar code object?</source>
        <translation>Voulez-vous vraiment supprimer cet objet code-barres ?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Postnet object?</source>
        <translation>Voulez-vous vraiment supprimer cet objet Postnet ?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Circle/Oval object?</source>
        <translation>Voulez-vous vraiment supprimer cet objet cercle/ovale ?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Square/Rectangle object?</source>
        <translation>Voulez-vous vraiment supprimer cet objet carré/rectangle ?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Line object?</source>
        <translation>Voulez-vous vraiment supprimer cet objet ligne ?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Rotatable Text object?</source>
        <translation>Voulez-vous vraiment supprimer cet objet texte pivotant ?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete these %1 objects?</source>
        <translation>Voulez-vous vraiment supprimer ces %1 objets ?</translation>
    </message>
    <message>
        <source>%1 of the %2 objects could not be placed: the form has no room for more objects of their kind. Nothing was pasted.</source>
        <translation>%1 des %2 objets n&apos;ont pas pu être placés : le formulaire n&apos;a plus de place pour d&apos;autres objets de leur type. Rien n&apos;a été collé.</translation>
    </message>
    <message>
        <source>The clipboard holds no objects that can be pasted.</source>
        <translation>Le presse-papiers ne contient aucun objet pouvant être collé.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>lumetta: unknown option &apos;%1&apos; (try &apos;lumetta --help&apos;)</source>
        <translation>lumetta : option inconnue &apos;%1&apos; (essayez &apos;lumetta --help&apos;)</translation>
    </message>
    <message>
        <source>lumetta: only one form file can be opened at a time (try &apos;lumetta --help&apos;)</source>
        <translation>lumetta : un seul fichier de formulaire peut être ouvert à la fois (essayez &apos;lumetta --help&apos;)</translation>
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
        <translation>Usage : lumetta [FORMULAIRE.frm]
        lumetta print [options] FORMULAIRE.frm
        lumetta stocks [TEXTE]
        lumetta --help | --version

Sorvane Lumetta conçoit des cartes de visite, des cartes postales et des étiquettes et en imprime des planches entières.

  FORMULAIRE.frm  ouvrir ce fichier de formulaire dans l&apos;éditeur de formulaires
  print ...       imprimer un formulaire sans ouvrir de fenêtre (lumetta print --help)
  stocks TEXTE    lister les planches d&apos;étiquettes du catalogue dont le fabricant, la référence ou
                  la description contiennent chaque mot de TEXTE (toutes sans TEXTE)
  --help, -h      afficher ce texte et quitter
  --version       afficher la version du programme et quitter

Le programme lit lumetta.ini (paramètres), DEFAULT.fmt (le format de planche au démarrage) et
lumetta.hlp (aide) dans son propre dossier ; installé, d&apos;abord dans ~/.config/lumetta/, puis
dans ses copies livrées (voir &apos;man lumetta&apos;).
</translation>
    </message>
    <message>
        <source>usage: lumetta stocks [--notes] [TEXT]
Lists the label stocks whose vendor, product number or description match every word
of TEXT, one a line: vendor, product, description, label size, layout (columns x rows)
and paper, separated by tabs. Stocks that cannot be applied say why.
  --notes   also say which template files and templates were skipped, and why
</source>
        <translation>usage : lumetta stocks [--notes] [TEXTE]
Liste les planches d&apos;étiquettes dont le fabricant, la référence ou la description contiennent
chaque mot de TEXTE, une par ligne : fabricant, référence, description, taille d&apos;étiquette,
disposition (colonnes x lignes) et papier, séparés par des tabulations. Les planches
inutilisables disent pourquoi.
  --notes   indiquer aussi quels fichiers de modèles et modèles ont été ignorés, et pourquoi
</translation>
    </message>
    <message>
        <source>lumetta stocks: unknown option %1</source>
        <translation>lumetta stocks : option inconnue %1</translation>
    </message>
    <message>
        <source>lumetta stocks: no label templates were found; looked in:</source>
        <translation>lumetta stocks : aucun modèle d&apos;étiquettes n&apos;a été trouvé ; recherché dans :</translation>
    </message>
    <message>
        <source>lumetta stocks: no stock matches &quot;%1&quot;</source>
        <translation>lumetta stocks : aucune planche ne correspond à « %1 »</translation>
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
        <translation>Usage : lumetta print FORMULAIRE.frm --output SORTIE.pdf|SORTIE.png|SORTIE.svg [--dpi N]
                      [--png-colour auto|rgb|grey|mono]
                      [--import FICHIER] [--sheet NOM|N] [--sheets N|...]
                      [--separator &apos;,&apos;|&apos;;&apos;|tab] [--header|--no-header] [--quantity CHAMP]
                      [--crop-marks|--no-crop-marks] [--paper letter|a4|legal|executive]
                      [--stock &quot;FABRICANT PRODUIT&quot;] [--start N] [--test-sheet] [--offset DX,DY]
                      [--printer NOM] [--yes] [--leave-out-bad-symbols]
                      [--sides one|long|short|manual]

Imprime des planches entières du formulaire dans un fichier PDF (--output) ou sur une
imprimante du système (--printer). Une sortie en .png ou .svg écrit une image par planche :
SORTIE-1.png, SORTIE-2.png, ... (SORTIE.png lui-même quand le travail a une seule planche).
  --dpi N             points par pouce des planches PNG, de 72 à 1200 (par défaut 300)
  --png-colour TYPE   type de couleur des planches PNG : rgb, grey (8 bits), mono (1 bit,
                      noir et blanc) ou auto, le plus petit qui garde chaque pixel de la
                      planche (par défaut)
  --import FICHIER    fichier d&apos;importation pour les champs de fusion du formulaire : texte
                      (.txt, .csv), classeur (.ods, .xlsx : un enregistrement par ligne) ou
                      carnet d&apos;adresses (.vcf : un enregistrement par fiche, avec les champs
                      FN, N.family, N.given, ORG, ADR.street, ADR.locality, ADR.region,
                      ADR.code, ADR.country, TEL et EMAIL)
  --sheet NOM|N       la feuille du classeur, par son nom ou son numéro à partir de 1
                      (par défaut : la première)
  --separator SEP     le séparateur de champs du fichier d&apos;importation : &apos;,&apos;, &apos;;&apos; ou tab
                      (par défaut : la virgule, ou un point-virgule ou une tabulation quand
                      la première ligne n&apos;a pas de virgule)
  --header            le premier enregistrement du fichier d&apos;importation contient les noms
                      des champs : il n&apos;est pas imprimé, et les textes peuvent nommer des
                      champs, [Nom] (par défaut pour .csv, les classeurs et les carnets
                      d&apos;adresses)
  --no-header         chaque enregistrement du fichier d&apos;importation est imprimé (par défaut
                      pour les autres)
  --quantity CHAMP    imprimer chaque enregistrement sur autant d&apos;étiquettes que l&apos;indique
                      son champ CHAMP (un numéro ou un nom de champ), 10 000 au plus ; 0, un
                      champ vide ou qui n&apos;est pas un nombre imprime l&apos;enregistrement une fois
  --sheets N|...      planches à imprimer, 1 000 000 au plus ; &quot;...&quot; imprime chaque
                      enregistrement du fichier d&apos;importation, quel que soit le nombre de
                      planches qu&apos;ils remplissent (par défaut : &quot;...&quot; avec un fichier
                      d&apos;importation, sinon 1)
  --crop-marks        imprimer les traits de coupe (par défaut : comme le dit le formulaire)
  --stock &quot;FABRICANT PRODUIT&quot;  imprimer sur ce support d&apos;étiquettes du catalogue (lumetta
                      stocks) au lieu du format de planche du formulaire, sur son papier
  --start N           commencer la première planche à l&apos;étiquette N (comptée ligne par
                      ligne) ; les étiquettes d&apos;avant restent vides, pour une planche déjà
                      en partie utilisée
  --test-sheet        imprimer une planche de test au lieu du formulaire : le contour, le
                      numéro et le centre de chaque étiquette, à comparer à une planche
  --offset DX,DY      décaler tout de DX mm vers la droite et DY mm vers le bas (-20 à 20 ;
                      par défaut : l&apos;étalonnage de l&apos;imprimante, aucun pour un PDF)
  --paper TAILLE      format du papier (par défaut : le papier du support quand le formulaire
                      ou --stock en nomme un, sinon Letter pour un PDF et celui de
                      l&apos;imprimante autrement)
  --yes               imprimer même quand les étiquettes risquent de ne pas tenir sur la
                      page, ou qu&apos;un texte nomme un champ du fichier d&apos;importation sans être
                      marqué pour l&apos;importation
  --leave-out-bad-symbols
                      imprimer une étiquette dont les données de code-barres ne peuvent pas
                      être codées sans ce code-barres (par défaut : s&apos;arrêter, ne rien
                      imprimer et sortir avec le statut 1)
  --sides FACES       comment s&apos;imprime un formulaire avec un verso : one (rectos seuls, par
                      défaut), long ou short (le recto de chaque planche, puis son verso,
                      en miroir pour un retournement sur le bord long ou court du papier ;
                      l&apos;imprimante imprime les deux faces), manual (tous les rectos, puis
                      tous les versos, pour une pile retournée à la main ; il faut --yes
                      pour passer aux versos)
</translation>
    </message>
    <message>
        <source>--output needs a file name</source>
        <translation>--output demande un nom de fichier</translation>
    </message>
    <message>
        <source>--dpi needs a number from %1 to %2</source>
        <translation>--dpi demande un nombre de %1 à %2</translation>
    </message>
    <message>
        <source>--png-colour needs auto, rgb, grey or mono</source>
        <translation>--png-colour demande auto, rgb, grey ou mono</translation>
    </message>
    <message>
        <source>--import needs a file name</source>
        <translation>--import demande un nom de fichier</translation>
    </message>
    <message>
        <source>--separator needs &apos;,&apos;, &apos;;&apos; or tab</source>
        <translation>--separator demande &apos;,&apos;, &apos;;&apos; ou tab</translation>
    </message>
    <message>
        <source>unknown separator &quot;%1&quot; (&apos;,&apos;, &apos;;&apos; or tab)</source>
        <translation>séparateur inconnu « %1 » (&apos;,&apos;, &apos;;&apos; ou tab)</translation>
    </message>
    <message>
        <source>--sheet needs a sheet&apos;s name or number</source>
        <translation>--sheet demande le nom ou le numéro d&apos;une feuille</translation>
    </message>
    <message>
        <source>--quantity needs a field number or name</source>
        <translation>--quantity demande un numéro ou un nom de champ</translation>
    </message>
    <message>
        <source>--sheets needs a number or &quot;...&quot;</source>
        <translation>--sheets demande un nombre ou &quot;...&quot;</translation>
    </message>
    <message>
        <source>--sheets %1: at most %2 sheets</source>
        <translation>--sheets %1 : %2 planches au plus</translation>
    </message>
    <message>
        <source>--paper needs letter, a4, legal or executive</source>
        <translation>--paper demande letter, a4, legal ou executive</translation>
    </message>
    <message>
        <source>unknown paper size &quot;%1&quot; (letter, a4, legal or executive)</source>
        <translation>format de papier inconnu « %1 » (letter, a4, legal ou executive)</translation>
    </message>
    <message>
        <source>--start needs the number of the first label to print (1 or more)</source>
        <translation>--start demande le numéro de la première étiquette à imprimer (1 ou plus)</translation>
    </message>
    <message>
        <source>--offset needs DX,DY in millimetres</source>
        <translation>--offset demande DX,DY en millimètres</translation>
    </message>
    <message>
        <source>--offset needs DX,DY in millimetres, each between -20 and 20 (not &quot;%1&quot;)</source>
        <translation>--offset demande DX,DY en millimètres, chacun entre -20 et 20 (pas « %1 »)</translation>
    </message>
    <message>
        <source>--stock needs a stock&apos;s vendor and product, as &quot;Avery 5160&quot;</source>
        <translation>--stock demande le fabricant et le produit d&apos;un support, comme &quot;Avery 5160&quot;</translation>
    </message>
    <message>
        <source>--printer needs a printer name</source>
        <translation>--printer demande un nom d&apos;imprimante</translation>
    </message>
    <message>
        <source>--sides needs one, long, short or manual</source>
        <translation>--sides demande one, long, short ou manual</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>more than one form file given (%1, %2)</source>
        <translation>plus d&apos;un fichier de formulaire indiqué (%1, %2)</translation>
    </message>
    <message>
        <source>no form file given</source>
        <translation>aucun fichier de formulaire indiqué</translation>
    </message>
    <message>
        <source>--output OUT.pdf (or --printer NAME) is needed</source>
        <translation>--output SORTIE.pdf (ou --printer NOM) est nécessaire</translation>
    </message>
    <message>
        <source>give either --output or --printer, not both</source>
        <translation>indiquez --output ou --printer, pas les deux</translation>
    </message>
    <message>
        <source>--sheets ... prints as many sheets as an import file fills: give --import</source>
        <translation>--sheets ... imprime autant de planches qu&apos;en remplit un fichier d&apos;importation : indiquez --import</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>ne peut pas être lu</translation>
    </message>
    <message>
        <source>the picture %1 cannot be found or read: the labels print without it</source>
        <translation>l&apos;image %1 est introuvable ou illisible : les étiquettes s&apos;impriment sans elle</translation>
    </message>
    <message>
        <source>there is no label stock named &quot;%1&quot; (lumetta stocks %1 lists those that match)</source>
        <translation>il n&apos;y a pas de support d&apos;étiquettes nommé « %1 » (lumetta stocks %1 liste ceux qui correspondent)</translation>
    </message>
    <message>
        <source>%1 cannot be applied: %2</source>
        <translation>%1 ne peut pas être appliqué : %2</translation>
    </message>
    <message>
        <source>--start %1: a sheet holds %2 labels</source>
        <translation>--start %1 : une planche contient %2 étiquettes</translation>
    </message>
    <message>
        <source>there is no printer named %1</source>
        <translation>il n&apos;y a pas d&apos;imprimante nommée %1</translation>
    </message>
    <message>
        <source>cannot write %1: the folder %2 does not exist</source>
        <translation>impossible d&apos;écrire %1 : le dossier %2 n&apos;existe pas</translation>
    </message>
    <message>
        <source>Sheet %1 of %2</source>
        <translation>Planche %1 sur %2</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Planche %1</translation>
    </message>
    <message>
        <source>nothing was printed: the import file holds no record</source>
        <translation>rien n&apos;a été imprimé : le fichier d&apos;importation ne contient aucun enregistrement</translation>
    </message>
    <message>
        <source>nothing was printed</source>
        <translation>rien n&apos;a été imprimé</translation>
    </message>
</context>
<context>
    <name>Edit</name>
    <message>
        <source>New Text Object</source>
        <translation>Nouvel objet texte</translation>
    </message>
    <message>
        <source>New Bar Code</source>
        <translation>Nouveau code-barres</translation>
    </message>
    <message>
        <source>New PostNet Code</source>
        <translation>Nouveau code PostNet</translation>
    </message>
    <message>
        <source>New Rectangle</source>
        <translation>Nouveau rectangle</translation>
    </message>
    <message>
        <source>New Oval</source>
        <translation>Nouvel ovale</translation>
    </message>
    <message>
        <source>New Line</source>
        <translation>Nouvelle ligne</translation>
    </message>
    <message>
        <source>New Rotated Text</source>
        <translation>Nouveau texte pivoté</translation>
    </message>
    <message>
        <source>New Image</source>
        <translation>Nouvelle image</translation>
    </message>
    <message>
        <source>New Object</source>
        <translation>Nouvel objet</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacement</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionnement</translation>
    </message>
    <message>
        <source>Move Line End</source>
        <translation>Déplacement d&apos;extrémité de ligne</translation>
    </message>
    <message>
        <source>Snap to Grid</source>
        <translation>Alignement sur la grille</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouillage</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Déverrouillage</translation>
    </message>
    <message>
        <source>Remove Object</source>
        <translation>Suppression d&apos;objet</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modification</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Saisie</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Font Style</source>
        <translation>Style de police</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>Text Colour</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Épaisseur de bordure</translation>
    </message>
    <message>
        <source>Border Style</source>
        <translation>Style de bordure</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>Border Colour</source>
        <translation>Couleur de bordure</translation>
    </message>
    <message>
        <source>Fill Colour</source>
        <translation>Couleur de remplissage</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Épaisseur de ligne</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Style de ligne</translation>
    </message>
    <message>
        <source>Line Colour</source>
        <translation>Couleur de ligne</translation>
    </message>
    <message>
        <source>Import Image</source>
        <translation>Importation d&apos;image</translation>
    </message>
    <message>
        <source>Load Image</source>
        <translation>Chargement d&apos;image</translation>
    </message>
    <message>
        <source>Rotate Image</source>
        <translation>Rotation d&apos;image</translation>
    </message>
    <message>
        <source>Reproportion</source>
        <translation>Rétablissement des proportions</translation>
    </message>
    <message>
        <source>Symbology</source>
        <translation>Symbologie</translation>
    </message>
    <message>
        <source>Show Text</source>
        <translation>Affichage du texte</translation>
    </message>
    <message>
        <source>Module Size</source>
        <translation>Taille de module</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Correction d&apos;erreurs</translation>
    </message>
    <message numerus="yes">
        <source>%1 %n Objects</source>
        <extracomment>An undo step over several objects: %1 the step&apos;s name (&quot;Move&quot;), %n how many objects.</extracomment>
        <translation>
            <numerusform>%1 de %n objet</numerusform>
            <numerusform>%1 de %n objets</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suppression</translation>
    </message>
    <message>
        <source>Align Left Edges</source>
        <translation>Alignement des bords gauches</translation>
    </message>
    <message>
        <source>Align Centres</source>
        <translation>Alignement des centres</translation>
    </message>
    <message>
        <source>Align Right Edges</source>
        <translation>Alignement des bords droits</translation>
    </message>
    <message>
        <source>Align Top Edges</source>
        <translation>Alignement des bords supérieurs</translation>
    </message>
    <message>
        <source>Align Middles</source>
        <translation>Alignement des milieux</translation>
    </message>
    <message>
        <source>Align Bottom Edges</source>
        <translation>Alignement des bords inférieurs</translation>
    </message>
    <message>
        <source>Distribute Horizontally</source>
        <translation>Répartition horizontale</translation>
    </message>
    <message>
        <source>Distribute Vertically</source>
        <translation>Répartition verticale</translation>
    </message>
    <message>
        <source>Same Width</source>
        <translation>Même largeur</translation>
    </message>
    <message>
        <source>Same Height</source>
        <translation>Même hauteur</translation>
    </message>
    <message>
        <source>Centre Horizontally</source>
        <translation>Centrage horizontal</translation>
    </message>
    <message>
        <source>Centre Vertically</source>
        <translation>Centrage vertical</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Mise au premier plan</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Mise à l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Avancement d&apos;un niveau</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Recul d&apos;un niveau</translation>
    </message>
    <message>
        <source>Position and Size</source>
        <translation>Position et taille</translation>
    </message>
    <message>
        <source>%1 (Back)</source>
        <extracomment>An undo step&apos;s name (%1) with the side of the card it changed.</extracomment>
        <translation>%1 (verso)</translation>
    </message>
    <message>
        <source>%1 (Front)</source>
        <extracomment>An undo step&apos;s name (%1) with the side of the card it changed.</extracomment>
        <translation>%1 (recto)</translation>
    </message>
    <message>
        <source>Format Template</source>
        <translation>Modèle de format</translation>
    </message>
    <message>
        <source>Crop Marks</source>
        <translation>Traits de coupe</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Label Stock</source>
        <translation>Support d&apos;étiquettes</translation>
    </message>
    <message>
        <source>Rows and Columns</source>
        <translation>Lignes et colonnes</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Coupe</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Collage</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplication</translation>
    </message>
    <message>
        <source>Standard Format</source>
        <translation>Format standard</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>Form Editor</source>
        <translation>Éditeur de formulaires</translation>
    </message>
    <message>
        <source>%1 in</source>
        <extracomment>A length in inches in the status bar</extracomment>
        <translation>%1 po</translation>
    </message>
    <message>
        <source>%1 objects   %2 × %3</source>
        <translation>%1 objets   %2 × %3</translation>
    </message>
    <message>
        <source>Welcome to Sorvane Lumetta.</source>
        <translation>Bienvenue dans Sorvane Lumetta.</translation>
    </message>
    <message>
        <source>To create a form, first select the format from the Formats menu, then simply pick the &apos;objects&apos; from the Objects menu or tool bar, one at the time.  Objects can be text boxes, images, frames, circles, lines, bar codes, etc.  When the object has been picked, you can drag it to its position, re-size it, and give it special effects, such as fonts, alignment, color, etc.  </source>
        <translation>Pour créer un formulaire, choisissez d&apos;abord le format dans le menu Formats, puis prenez simplement les «&#xa0;objets&#xa0;» un par un dans le menu Objets ou la barre d&apos;outils.  Les objets peuvent être des zones de texte, des images, des cadres, des cercles, des lignes, des codes-barres, etc.  Une fois l&apos;objet choisi, vous pouvez le faire glisser à sa place, le redimensionner et lui donner des effets particuliers&#xa0;: polices, alignement, couleur, etc.  </translation>
    </message>
    <message>
        <source>Front</source>
        <extracomment>The side tabs above the canvas: the front and the back of a two-sided form</extracomment>
        <translation>Recto</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Verso</translation>
    </message>
    <message>
        <source>The changes have not been saved.  OK to discard?</source>
        <translation>Les modifications n&apos;ont pas été enregistrées.  OK pour les abandonner ?</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Title of the question before the window closes with unsaved changes</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Position and Size</source>
        <translation>Position et taille</translation>
    </message>
    <message>
        <source> in</source>
        <extracomment>The unit after a length in inches</extracomment>
        <translation> po</translation>
    </message>
    <message>
        <source>&amp;X:</source>
        <translation>&amp;X :</translation>
    </message>
    <message>
        <source>&amp;Y:</source>
        <translation>&amp;Y :</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Largeur :</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Hauteur :</translation>
    </message>
    <message>
        <source>The size of a text follows its caption and font.</source>
        <translation>La taille d&apos;un texte suit son contenu et sa police.</translation>
    </message>
    <message>
        <source>First record</source>
        <translation>Premier enregistrement</translation>
    </message>
    <message>
        <source>Previous record</source>
        <translation>Enregistrement précédent</translation>
    </message>
    <message>
        <source>Record (label) shown on the canvas</source>
        <translation>Enregistrement (étiquette) affiché sur la zone de dessin</translation>
    </message>
    <message>
        <source>Next record</source>
        <translation>Enregistrement suivant</translation>
    </message>
    <message>
        <source>Last record</source>
        <translation>Dernier enregistrement</translation>
    </message>
    <message>
        <source>Import file not found: %1</source>
        <translation>Fichier d&apos;importation introuvable : %1</translation>
    </message>
    <message>
        <source>No import file chosen (Print Control)</source>
        <translation>Aucun fichier d&apos;importation choisi (Contrôle d&apos;impression)</translation>
    </message>
    <message>
        <source>of %1%2</source>
        <extracomment>After the record number: &quot;of 30&quot; records; %2 is &quot;...&quot; while they are still counted</extracomment>
        <translation>sur %1%2</translation>
    </message>
    <message>
        <source>label</source>
        <extracomment>After the number of the label shown when the form prints no import file</extracomment>
        <translation>étiquette</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp *.svg *.svgz);;All files (*)</source>
        <extracomment>A file dialog&apos;s filters, separated by &quot;;;&quot;: the names shown and in brackets the patterns (keep the patterns as they are).</extracomment>
        <translation>Images (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp *.svg *.svgz);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>The changes have not been saved.  OK to discard?</source>
        <translation>Les modifications n&apos;ont pas été enregistrées.  Les abandonner ?</translation>
    </message>
    <message>
        <source>New Form</source>
        <translation>Nouveau formulaire</translation>
    </message>
    <message>
        <source>File already exists.  OK to overwrite?</source>
        <translation>Le fichier existe déjà.  L&apos;écraser ?</translation>
    </message>
    <message>
        <source>Forms (*.frm)|*.frm</source>
        <extracomment>A file dialog&apos;s filter: the name shown, then after &apos;|&apos; the pattern (keep it as it is).</extracomment>
        <translation>Formulaires (*.frm)|*.frm</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; no longer exists.  It has been removed from the list of recent files.</source>
        <translation>Le fichier « %1 » n&apos;existe plus.  Il a été retiré de la liste des fichiers récents.</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Le fichier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 n&apos;est pas un fichier.</translation>
    </message>
    <message>
        <source>%1 is too large to be a form file.</source>
        <translation>%1 est trop volumineux pour être un fichier de formulaire.</translation>
    </message>
    <message>
        <source>%1 on the back</source>
        <extracomment>One of the objects a message lists (%1: e.g. &quot;text object 3&quot;) on the back of the card.</extracomment>
        <translation>%1 au verso</translation>
    </message>
    <message>
        <source>These images of the form cannot be found or read:

%1</source>
        <translation>Ces images du formulaire sont introuvables ou illisibles :

%1</translation>
    </message>
    <message>
        <source>image %1</source>
        <translation>image %1</translation>
    </message>
    <message>
        <source>object %1</source>
        <translation>objet %1</translation>
    </message>
    <message>
        <source>bar code %1</source>
        <translation>code-barres %1</translation>
    </message>
    <message>
        <source>POSTNET code %1</source>
        <translation>code POSTNET %1</translation>
    </message>
    <message>
        <source>text object %1</source>
        <translation>objet texte %1</translation>
    </message>
    <message>
        <source>symbol %1</source>
        <translation>symbole %1</translation>
    </message>
    <message>
        <source>rotated text %1</source>
        <translation>texte pivoté %1</translation>
    </message>
    <message>
        <source>The form was saved, but these objects will not read back from the file as they are: %1.

A line of text that reads as a record marker (such as *TEXT*), a text that starts with an empty line and a line break in a one-line text change when the file is opened again.</source>
        <translation>Le formulaire a été enregistré, mais ces objets ne seront pas relus du fichier tels qu&apos;ils sont : %1.

Une ligne de texte qui se lit comme une marque d&apos;enregistrement (comme *TEXT*), un texte qui commence par une ligne vide et un saut de ligne dans un texte d&apos;une ligne changent quand le fichier est rouvert.</translation>
    </message>
    <message>
        <source>Incompatible format.</source>
        <translation>Format incompatible.</translation>
    </message>
    <message>
        <source>Form Templates (*.fmt)|*.fmt</source>
        <extracomment>A file dialog&apos;s filter: the name shown, then after &apos;|&apos; the pattern (keep it as it is).</extracomment>
        <translation>Modèles de formulaire (*.fmt)|*.fmt</translation>
    </message>
</context>
<context>
    <name>Formats</name>
    <message>
        <source>%1: No such file or directory</source>
        <translation>%1 : aucun fichier ou dossier de ce nom</translation>
    </message>
    <message>
        <source>%1: Not a regular file</source>
        <translation>%1 : pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Sheet Left Margin</source>
        <translation>Marge gauche</translation>
    </message>
    <message>
        <source>Sheet Top Margin</source>
        <translation>Marge haute</translation>
    </message>
    <message>
        <source>Form/Label Width</source>
        <translation>Largeur étiquette</translation>
    </message>
    <message>
        <source>Form/Label Height</source>
        <translation>Hauteur étiquette</translation>
    </message>
    <message>
        <source>Number of  Rows</source>
        <translation>Rangées</translation>
    </message>
    <message>
        <source>Number of Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Column Gap</source>
        <translation>Écart colonnes</translation>
    </message>
    <message>
        <source>Row Gap</source>
        <translation>Écart rangées</translation>
    </message>
    <message>
        <source> Label</source>
        <extracomment>The one label named in the drawing of a sheet (a blank before it).</extracomment>
        <translation> Étiquette</translation>
    </message>
    <message>
        <source>Format Control</source>
        <translation>Contrôle du format</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>Online &amp;Help</source>
        <translation>&amp;Aide en ligne</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>the group of the units of measure</comment>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pouces</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Millimètres</translation>
    </message>
    <message>
        <source>Crop Marks</source>
        <translation>Traits de coupe</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Fer&amp;mer</translation>
    </message>
    <message>
        <source>Missing data</source>
        <translation>Données manquantes</translation>
    </message>
    <message>
        <source>&amp;Business Cards (2&apos;&apos; x 3½&apos;&apos;)</source>
        <translation>Cartes de &amp;visite (2&apos;&apos; x 3½&apos;&apos;)</translation>
    </message>
    <message>
        <source>Form Editor (Business Cards 2&apos;&apos; x 3½&apos;&apos;, 2 c, 5 r)</source>
        <translation>Éditeur de formulaires (Cartes de visite 2&apos;&apos; x 3½&apos;&apos;, 2 col., 5 rang.)</translation>
    </message>
    <message>
        <source>&amp;Post Cards (3 ½&apos;&apos; x 6&apos;&apos;)</source>
        <translation>Cartes post&amp;ales (3 ½&apos;&apos; x 6&apos;&apos;)</translation>
    </message>
    <message>
        <source>Form Editor (Post Cards 3½&apos;&apos; x 6&apos;&apos;, 1 column, 3 r) </source>
        <translation>Éditeur de formulaires (Cartes postales 3½&apos;&apos; x 6&apos;&apos;, 1 colonne, 3 rang.) </translation>
    </message>
    <message>
        <source>&amp;Very Small Labels (½&quot; x 1¾&quot;)</source>
        <translation>&amp;Très petites étiquettes (½&quot; x 1¾&quot;)</translation>
    </message>
    <message>
        <source>Form Editor (Very Small Labels ½&apos;&apos; x 1¾&apos;&apos;,  4 c, 20 r) </source>
        <translation>Éditeur de formulaires (Très petites étiquettes ½&apos;&apos; x 1¾&apos;&apos;, 4 col., 20 rang.) </translation>
    </message>
    <message>
        <source>&amp;Small Labels (1&apos;&apos; x 2 5/8&apos;&apos;)</source>
        <translation>&amp;Petites étiquettes (1&apos;&apos; x 2 5/8&apos;&apos;)</translation>
    </message>
    <message>
        <source>Form Editor (Small Labels 1&apos;&apos; x 2 5/8&apos;&apos;,  3 c, 10 r) </source>
        <translation>Éditeur de formulaires (Petites étiquettes 1&apos;&apos; x 2 5/8&apos;&apos;, 3 col., 10 rang.) </translation>
    </message>
    <message>
        <source>&amp;Medium Labels (1 1/3&apos;&apos; x 4&apos;&apos;)</source>
        <translation>Étiquettes &amp;moyennes (1 1/3&apos;&apos; x 4&apos;&apos;)</translation>
    </message>
    <message>
        <source>Form Editor (Medium Labels 1 1/3&apos;&apos; x 4&apos;&apos;,  2 c, 7 r) </source>
        <translation>Éditeur de formulaires (Étiquettes moyennes 1 1/3&apos;&apos; x 4&apos;&apos;, 2 col., 7 rang.) </translation>
    </message>
    <message>
        <source>&amp;Large Labels (2&apos;&apos; x 4&apos;&apos;)</source>
        <translation>G&amp;randes étiquettes (2&apos;&apos; x 4&apos;&apos;)</translation>
    </message>
    <message>
        <source>Form Editor (Large Labels 2&apos;&apos; x 4&apos;&apos;,  2 c, 5 r) </source>
        <translation>Éditeur de formulaires (Grandes étiquettes 2&apos;&apos; x 4&apos;&apos;, 2 col., 5 rang.) </translation>
    </message>
    <message>
        <source>&amp;Diskette Face Labels (2&apos;&apos; x 2 2/3&apos;&apos; )</source>
        <translation>Étiquettes de &amp;disquette (2&apos;&apos; x 2 2/3&apos;&apos; )</translation>
    </message>
    <message>
        <source>Form Editor (3.5 &apos;&apos; Diskette, 3 c, 5 r) </source>
        <translation>Éditeur de formulaires (Disquette 3,5&apos;&apos;, 3 col., 5 rang.) </translation>
    </message>
    <message>
        <source>A&amp;4 (297 mm x 210 mm)</source>
        <translation>A&amp;4 (297 mm x 210 mm)</translation>
    </message>
    <message>
        <source>Form Editor  (A4 Letter Size 297 mm x 210 mm) </source>
        <translation>Éditeur de formulaires (A4, 297 mm x 210 mm) </translation>
    </message>
    <message>
        <source>Le&amp;tter (11&quot; x 8½&quot;)</source>
        <translation>&amp;Letter (11&quot; x 8½&quot;)</translation>
    </message>
    <message>
        <source>Form Editor (Letter Size 11&apos;&apos; x 8½&apos;&apos;)</source>
        <translation>Éditeur de formulaires (Letter 11&apos;&apos; x 8½&apos;&apos;)</translation>
    </message>
    <message>
        <source>Le&amp;gal (14&quot; x 8½&quot;)</source>
        <translation>Le&amp;gal (14&quot; x 8½&quot;)</translation>
    </message>
    <message>
        <source>Form Editor (Legal Letter 14&apos;&apos; x 8½&apos;&apos;)</source>
        <translation>Éditeur de formulaires (Legal 14&apos;&apos; x 8½&apos;&apos;)</translation>
    </message>
    <message>
        <source>&amp;Executive (10½&quot; x 7¼&quot;)</source>
        <translation>&amp;Executive (10½&quot; x 7¼&quot;)</translation>
    </message>
    <message>
        <source>Form Editor (Executive Letter 10½&apos;&apos; x 7¼&apos;&apos;)</source>
        <translation>Éditeur de formulaires (Executive 10½&apos;&apos; x 7¼&apos;&apos;)</translation>
    </message>
</context>
<context>
    <name>Grid</name>
    <message>
        <source>1/2 inch &amp;L</source>
        <translation>1/2 pouce &amp;L</translation>
    </message>
    <message>
        <source>1/4 inch &amp;M</source>
        <translation>1/4 pouce &amp;M</translation>
    </message>
    <message>
        <source>1/8 inch &amp;S</source>
        <translation>1/8 pouce &amp;S</translation>
    </message>
    <message>
        <source>1/16 inch &amp;VS</source>
        <translation>1/16 pouce &amp;VS</translation>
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
        <translation>Personnaliser (pouces)</translation>
    </message>
    <message>
        <source>Customize (cm)</source>
        <translation>Personnaliser (cm)</translation>
    </message>
    <message>
        <source>&amp;Disabled</source>
        <translation>&amp;Désactivée</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Actualiser</translation>
    </message>
    <message>
        <source>Enter grid size in inches.</source>
        <translation>Entrez la taille de la grille en pouces.</translation>
    </message>
    <message>
        <source>Enter grid size in centimeters.</source>
        <translation>Entrez la taille de la grille en centimètres.</translation>
    </message>
    <message>
        <source>Grid Size</source>
        <translation>Taille de la grille</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Version %1%2&lt;br&gt;Qt %3 (built with Qt %4)</source>
        <translation>Version %1%2&lt;br&gt;Qt %3 (compilé avec Qt %4)</translation>
    </message>
    <message>
        <source>A card and label maker: design one card or label and print whole sheets of it.</source>
        <translation>Un créateur de cartes et d&apos;étiquettes : concevez une carte ou une étiquette et imprimez-en des planches entières.</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later), with no warranty.</source>
        <translation>Logiciel libre sous la licence publique générale GNU, version 3 ou ultérieure (GPL-3.0-or-later), sans aucune garantie.</translation>
    </message>
    <message>
        <source>Libraries and their licences</source>
        <translation>Bibliothèques et leurs licences</translation>
    </message>
    <message>
        <source>About Sorvane Lumetta</source>
        <translation>À propos de Sorvane Lumetta</translation>
    </message>
    <message>
        <source>For technical support.....</source>
        <translation>Pour l&apos;assistance technique.....</translation>
    </message>
    <message>
        <source>During the first 90 days after purchase, technical support is available by telephone at %1 and by e-mail at %2.</source>
        <translation>Pendant les 90 premiers jours après l&apos;achat, l&apos;assistance technique est joignable par téléphone au %1 et par e-mail à %2.</translation>
    </message>
    <message>
        <source>After that, support for the current version of the program continues by e-mail.</source>
        <translation>Ensuite, l&apos;assistance pour la version actuelle du programme se poursuit par e-mail.</translation>
    </message>
    <message>
        <source>Requests are normally answered within 24 hours.</source>
        <translation>Les demandes reçoivent normalement une réponse sous 24 heures.</translation>
    </message>
    <message>
        <source>News and upgrade announcements are published on our web page, %1.</source>
        <translation>Les nouvelles et les annonces de mises à jour sont publiées sur notre site web, %1.</translation>
    </message>
    <message>
        <source>Technical Support</source>
        <translation>Assistance technique</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Application: %1 %2</source>
        <translation>Application : %1 %2</translation>
    </message>
    <message>
        <source>Technical Info</source>
        <translation>Informations techniques</translation>
    </message>
    <message>
        <source>libzint (bar codes)</source>
        <translation>libzint (codes-barres)</translation>
    </message>
    <message>
        <source>Sorvane Lumetta Help</source>
        <translation>Aide de Sorvane Lumetta</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>L&apos;aide n&apos;est pas disponible</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>Le fichier d&apos;aide %1 n&apos;a pas pu être ouvert.</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>Sorvane Lumetta Help</source>
        <translation>Aide de Sorvane Lumetta</translation>
    </message>
    <message>
        <source>The main window</source>
        <translation>La fenêtre principale</translation>
    </message>
    <message>
        <source>The Form Editor</source>
        <translation>L&apos;éditeur de formulaires</translation>
    </message>
    <message>
        <source>The canvas</source>
        <translation>La zone de dessin</translation>
    </message>
    <message>
        <source>The status bar</source>
        <translation>La barre d&apos;état</translation>
    </message>
    <message>
        <source>The vertical scroll bar</source>
        <translation>La barre de défilement verticale</translation>
    </message>
    <message>
        <source>The horizontal scroll bar</source>
        <translation>La barre de défilement horizontale</translation>
    </message>
    <message>
        <source>The tool bar</source>
        <translation>La barre d&apos;outils</translation>
    </message>
    <message>
        <source>The instructions panel</source>
        <translation>Le panneau d&apos;instructions</translation>
    </message>
    <message>
        <source>The Text Panel</source>
        <translation>Le panneau Texte</translation>
    </message>
    <message>
        <source>The Rotated Text Panel</source>
        <translation>Le panneau Texte pivoté</translation>
    </message>
    <message>
        <source>The Symbol Panel</source>
        <translation>Le panneau Symbole</translation>
    </message>
    <message>
        <source>The Graphics Panel</source>
        <translation>Le panneau Image</translation>
    </message>
    <message>
        <source>The Line Panel</source>
        <translation>Le panneau Ligne</translation>
    </message>
    <message>
        <source>The Shape Panel</source>
        <translation>Le panneau Forme</translation>
    </message>
    <message>
        <source>The hint line</source>
        <translation>La ligne d&apos;aide</translation>
    </message>
    <message>
        <source>The Form Editor&apos;s menus</source>
        <translation>Les menus de l&apos;éditeur de formulaires</translation>
    </message>
    <message>
        <source>The Format Control window</source>
        <translation>La fenêtre Contrôle du format</translation>
    </message>
    <message>
        <source>The Label Stock window</source>
        <translation>La fenêtre Support d&apos;étiquettes</translation>
    </message>
    <message>
        <source>Preview Data (View menu, Ctrl+M)</source>
        <translation>Aperçu des données (menu Affichage, Ctrl+M)</translation>
    </message>
    <message>
        <source>The Print Control window</source>
        <translation>La fenêtre Contrôle d&apos;impression</translation>
    </message>
    <message>
        <source>Technical Support</source>
        <translation>Assistance technique</translation>
    </message>
    <message>
        <source>Files of the program</source>
        <translation>Les fichiers du programme</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>C&apos;est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>It is not a regular file (a device or a pipe).</source>
        <translation>Ce n&apos;est pas un fichier ordinaire (un périphérique ou un tube).</translation>
    </message>
    <message>
        <source>It is not a regular file (a folder, a device or a pipe).</source>
        <translation>Ce n&apos;est pas un fichier ordinaire (un dossier, un périphérique ou un tube).</translation>
    </message>
    <message>
        <source>It is no spreadsheet or address book.</source>
        <translation>Ce n&apos;est ni un classeur ni un carnet d&apos;adresses.</translation>
    </message>
    <message>
        <source>No temporary file can be made to read it from.</source>
        <translation>Aucun fichier temporaire ne peut être créé pour le lire.</translation>
    </message>
    <message>
        <source>No temporary file can be made to read it from: %1</source>
        <translation>Aucun fichier temporaire ne peut être créé pour le lire : %1</translation>
    </message>
    <message>
        <source>The temporary file it is read into cannot be written.</source>
        <translation>Le fichier temporaire dans lequel il est lu ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>It is no OpenDocument spreadsheet (it has no content.xml).</source>
        <translation>Ce n&apos;est pas un classeur OpenDocument (il n&apos;a pas de content.xml).</translation>
    </message>
    <message>
        <source>It is damaged: a sheet is missing.</source>
        <translation>Il est endommagé : une feuille manque.</translation>
    </message>
    <message>
        <source>A cell holds more than %1 characters: it is too large to be read.</source>
        <translation>Une cellule contient plus de %1 caractères : elle est trop grande pour être lue.</translation>
    </message>
    <message>
        <source>It is a workbook of the old binary Excel format (.xls), which cannot be read: save it as .xlsx or .ods.</source>
        <translation>C&apos;est un classeur de l&apos;ancien format binaire Excel (.xls), qui ne peut pas être lu : enregistrez-le en .xlsx ou .ods.</translation>
    </message>
    <message>
        <source>It has no sheet.</source>
        <translation>Il n&apos;a aucune feuille.</translation>
    </message>
    <message>
        <source>It has no sheet &quot;%1&quot; (its sheets: %2).</source>
        <translation>Il n&apos;a pas de feuille « %1 » (ses feuilles : %2).</translation>
    </message>
    <message>
        <source>It has more than %1 rows: it is too large to be read.</source>
        <translation>Il a plus de %1 lignes : il est trop grand pour être lu.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>It is no Office Open XML workbook (it has no xl/workbook.xml).</source>
        <translation>Ce n&apos;est pas un classeur Office Open XML (il n&apos;a pas de xl/workbook.xml).</translation>
    </message>
    <message>
        <source>A shared text holds more than %1 characters: it is too large to be read.</source>
        <translation>Un texte partagé contient plus de %1 caractères : il est trop grand pour être lu.</translation>
    </message>
    <message>
        <source>Its table of shared texts is larger than %1 entries or %2 Mi characters: it is too large to be read.</source>
        <translation>Sa table de textes partagés dépasse %1 entrées ou %2 Mi caractères : elle est trop grande pour être lue.</translation>
    </message>
    <message>
        <source>It is damaged: the sheet &quot;%1&quot; is missing (%2).</source>
        <translation>Il est endommagé : la feuille « %1 » manque (%2).</translation>
    </message>
    <message>
        <source>Its part %1 declares a document type or entities: it is refused before they are read.</source>
        <translation>Sa partie %1 déclare un type de document ou des entités : il est refusé avant qu&apos;elles ne soient lues.</translation>
    </message>
    <message>
        <source>Its part %1 holds a comment or CDATA section, which no spreadsheet writes: it is refused.</source>
        <translation>Sa partie %1 contient un commentaire ou une section CDATA, qu&apos;aucun tableur n&apos;écrit : il est refusé.</translation>
    </message>
    <message>
        <source>Its part %1 holds a cell or tag of more than %2 MiB: it is too large to be read.</source>
        <translation>Sa partie %1 contient une cellule ou une balise de plus de %2 Mio : il est trop grand pour être lu.</translation>
    </message>
    <message>
        <source>Its part %1 declares a document type: it is refused.</source>
        <translation>Sa partie %1 déclare un type de document : il est refusé.</translation>
    </message>
    <message>
        <source>Its part %1 is damaged (line %2: %3).</source>
        <translation>Sa partie %1 est endommagée (ligne %2 : %3).</translation>
    </message>
    <message>
        <source>It is damaged: it is no readable zip archive.</source>
        <translation>Il est endommagé : ce n&apos;est pas une archive zip lisible.</translation>
    </message>
    <message>
        <source>It is damaged: its zip directory lists %1 entries.</source>
        <translation>Il est endommagé : son répertoire zip annonce %1 entrées.</translation>
    </message>
    <message>
        <source>It is damaged: its zip directory cannot be read.</source>
        <translation>Il est endommagé : son répertoire zip ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The file is not open.</source>
        <translation>Le fichier n&apos;est pas ouvert.</translation>
    </message>
    <message>
        <source>It is damaged: the part %1 is missing.</source>
        <translation>Il est endommagé : la partie %1 manque.</translation>
    </message>
    <message>
        <source>Its part %1 cannot be read: out of memory.</source>
        <translation>Sa partie %1 ne peut pas être lue : mémoire insuffisante.</translation>
    </message>
    <message>
        <source>The reading was stopped.</source>
        <translation>La lecture a été interrompue.</translation>
    </message>
    <message>
        <source>It is damaged: the part %1 cannot be read.</source>
        <translation>Il est endommagé : la partie %1 ne peut pas être lue.</translation>
    </message>
    <message>
        <source>It is encrypted (protected by a password).</source>
        <translation>Il est chiffré (protégé par un mot de passe).</translation>
    </message>
    <message>
        <source>It is packed in a way that cannot be read (method %1).</source>
        <translation>Il est compressé d&apos;une manière qui ne peut pas être lue (méthode %1).</translation>
    </message>
    <message>
        <source>It is damaged: the part %1 cannot be unpacked.</source>
        <translation>Il est endommagé : la partie %1 ne peut pas être décompressée.</translation>
    </message>
    <message>
        <source>It is damaged: the part %1 fails its checksum.</source>
        <translation>Il est endommagé : la somme de contrôle de la partie %1 est fausse.</translation>
    </message>
    <message>
        <source>It unpacks to more than %1 times its size (the part %2): it is refused as a zip bomb.</source>
        <translation>Il se décompresse en plus de %1 fois sa taille (la partie %2) : il est refusé comme bombe zip.</translation>
    </message>
    <message>
        <source>It unpacks to more than %1 MiB: it is too large to be read.</source>
        <translation>Il se décompresse en plus de %1 Mio : il est trop grand pour être lu.</translation>
    </message>
    <message>
        <source>The part %1 is larger than %2 MiB: it is too large to be read.</source>
        <translation>La partie %1 dépasse %2 Mio : elle est trop grande pour être lue.</translation>
    </message>
    <message>
        <source>Its records come to more than %1 MiB: it is too large to be read.</source>
        <translation>Ses enregistrements dépassent %1 Mio : il est trop grand pour être lu.</translation>
    </message>
</context>
<context>
    <name>LabelStock</name>
    <message>
        <source>Vendor</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>%1 (as %2)</source>
        <extracomment>A stock&apos;s description (%1) and the product whose sheet it is (%2).</extracomment>
        <translation>%1 (comme %2)</translation>
    </message>
    <message>
        <source>Cannot be applied: %1</source>
        <translation>Inapplicable : %1</translation>
    </message>
    <message>
        <source>Label Stock</source>
        <translation>Support d&apos;étiquettes</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Rechercher :</translation>
    </message>
    <message>
        <source>vendor, product number or description</source>
        <translation>fabricant, référence ou description</translation>
    </message>
    <message>
        <source>S&amp;hape:</source>
        <translation>F&amp;orme :</translation>
    </message>
    <message>
        <source>All shapes</source>
        <translation>Toutes les formes</translation>
    </message>
    <message>
        <source>Rectangles</source>
        <translation>Rectangles</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Rondes</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Ovales</translation>
    </message>
    <message>
        <source>CD/DVD</source>
        <translation>CD/DVD</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Appliquer</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importer…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Fer&amp;mer</translation>
    </message>
    <message>
        <source>No stock matches &quot;%1&quot;.</source>
        <translation>Aucune planche ne correspond à « %1 ».</translation>
    </message>
    <message numerus="yes">
        <source>%n labels (%1)</source>
        <extracomment>%n: the labels of a sheet, %1: how they lie on it (&quot;3 across, 10 down&quot;).</extracomment>
        <translation>
            <numerusform>%n étiquette (%1)</numerusform>
            <numerusform>%n étiquettes (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 across, %2 down</source>
        <translation>%1 en largeur, %2 en hauteur</translation>
    </message>
    <message>
        <source>%1 layouts: %2</source>
        <translation>%1 dispositions : %2</translation>
    </message>
    <message>
        <source>Paper: %1</source>
        <translation>Papier : %1</translation>
    </message>
    <message>
        <source>The same sheet as %1 %2.</source>
        <translation>La même planche que %1 %2.</translation>
    </message>
    <message>
        <source>Cannot be applied: %1.</source>
        <translation>Inapplicable : %1.</translation>
    </message>
    <message>
        <source>No label templates were found. Looked in:</source>
        <translation>Aucun modèle d&apos;étiquettes n&apos;a été trouvé. Recherché dans :</translation>
    </message>
    <message>
        <source>Install glabels-data, or import a template file.</source>
        <translation>Installez glabels-data ou importez un fichier de modèles.</translation>
    </message>
    <message>
        <source>%1 of %2 stocks.</source>
        <translation>%1 planches sur %2.</translation>
    </message>
    <message>
        <source>%1 stocks.</source>
        <translation>%1 planches.</translation>
    </message>
    <message>
        <source>%1 cannot be applied: %2.</source>
        <translation>%1 ne peut pas être appliqué : %2.</translation>
    </message>
    <message>
        <source>Import Label Templates</source>
        <translation>Importer des modèles d&apos;étiquettes</translation>
    </message>
    <message>
        <source>it holds no new label stock</source>
        <translation>il ne contient aucune nouvelle planche</translation>
    </message>
    <message>
        <source>No label stock was imported from %1: %2</source>
        <translation>Aucune planche n&apos;a été importée de %1 : %2</translation>
    </message>
    <message numerus="yes">
        <source>%n label stocks imported from %1.</source>
        <translation>
            <numerusform>%n planche importée de %1.</numerusform>
            <numerusform>%n planches importées de %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>A copy is kept in %1.</source>
        <translation>Une copie est conservée dans %1.</translation>
    </message>
    <message>
        <source>Label Templates (*.xml)|*.xml</source>
        <extracomment>A file dialog&apos;s filter: the name shown, then after &apos;|&apos; the pattern (keep it as it is).</extracomment>
        <translation>Modèles d&apos;étiquettes (*.xml)|*.xml</translation>
    </message>
    <message>
        <source>%1 %2 round</source>
        <translation>%1 %2 rond</translation>
    </message>
    <message>
        <source>CD/DVD %1 %3, hole %2 %3</source>
        <translation>CD/DVD %1 %3, trou %2 %3</translation>
    </message>
    <message>
        <source>%1 oval</source>
        <extracomment>An oval label&apos;s size (%1: &quot;2 x 3 in&quot;).</extracomment>
        <translation>%1 ovale</translation>
    </message>
    <message>
        <source>round, %1 %2</source>
        <translation>ronde, %1 %2</translation>
    </message>
    <message>
        <source>oval, %1</source>
        <translation>ovale, %1</translation>
    </message>
    <message>
        <source>%1, cut to %2</source>
        <translation>%1, découpée à %2</translation>
    </message>
    <message>
        <source>rounded rectangle, %1</source>
        <translation>rectangle arrondi, %1</translation>
    </message>
    <message>
        <source>rectangle, %1</source>
        <translation>rectangle, %1</translation>
    </message>
    <message>
        <source>Form Editor (%1%2 %3, %4 c, %5 r)</source>
        <extracomment>The editor&apos;s caption after a stock is applied: c for columns, r for rows.</extracomment>
        <translation>Éditeur de formulaires (%1%2 %3, %4 col., %5 rang.)</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1 : fichier introuvable</translation>
    </message>
    <message>
        <source>%1: not a regular file, skipped</source>
        <translation>%1 : pas un fichier ordinaire, ignoré</translation>
    </message>
    <message>
        <source>%1: larger than %2 MB, skipped</source>
        <translation>%1 : plus de %2 Mo, ignoré</translation>
    </message>
    <message>
        <source>%1: declares a document type (entities are not accepted), skipped</source>
        <translation>%1 : déclare un type de document (les entités ne sont pas acceptées), ignoré</translation>
    </message>
    <message>
        <source>%1: line %2: %3, skipped</source>
        <translation>%1 : ligne %2 : %3, ignoré</translation>
    </message>
    <message>
        <source>%1: an element with more than %2 attributes, skipped</source>
        <translation>%1 : un élément de plus de %2 attributs, ignoré</translation>
    </message>
    <message>
        <source>%1: %2, skipped</source>
        <translation>%1 : %2, ignoré</translation>
    </message>
    <message>
        <source>no XML elements</source>
        <translation>aucun élément XML</translation>
    </message>
    <message>
        <source>%1: not a label template file (root element &lt;%2&gt;), skipped</source>
        <translation>%1 : pas un fichier de modèles d&apos;étiquettes (élément racine &lt;%2&gt;), ignoré</translation>
    </message>
    <message>
        <source>%1: %2 %3: %4, skipped</source>
        <translation>%1 : %2 %3 : %4, ignoré</translation>
    </message>
    <message>
        <source>%1: more than %2 templates in the catalogue; the rest is skipped</source>
        <translation>%1 : plus de %2 modèles dans le catalogue ; le reste est ignoré</translation>
    </message>
    <message>
        <source>no brand or product number</source>
        <translation>ni marque ni référence</translation>
    </message>
    <message>
        <source>its labels (%1) have a shape this program does not know</source>
        <translation>ses étiquettes (%1) ont une forme que ce programme ne connaît pas</translation>
    </message>
    <message>
        <source>impossible label size</source>
        <translation>taille d&apos;étiquette impossible</translation>
    </message>
    <message>
        <source>impossible layout</source>
        <translation>disposition impossible</translation>
    </message>
    <message>
        <source>no layout</source>
        <translation>aucune disposition</translation>
    </message>
    <message>
        <source>no label</source>
        <translation>aucune étiquette</translation>
    </message>
    <message>
        <source>its layouts hold %1 different labels; one sheet format holds labels of one size and shape</source>
        <translation>ses dispositions contiennent %1 étiquettes différentes ; un format de planche contient des étiquettes d&apos;une seule taille et forme</translation>
    </message>
    <message>
        <source>its labels lie in %1 layouts; at most %2 are read</source>
        <translation>ses étiquettes sont réparties en %1 dispositions ; au plus %2 sont lues</translation>
    </message>
    <message>
        <source>its columns overlap (pitch smaller than the label)</source>
        <translation>ses colonnes se chevauchent (pas plus petit que l&apos;étiquette)</translation>
    </message>
    <message>
        <source>its rows overlap (pitch smaller than the label)</source>
        <translation>ses rangées se chevauchent (pas plus petit que l&apos;étiquette)</translation>
    </message>
    <message>
        <source>equivalent of %1 %2, which is not in the catalogue</source>
        <translation>équivalent de %1 %2, qui n&apos;est pas dans le catalogue</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New/Clear</source>
        <translation>&amp;Nouveau/Effacer</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Enregistrer &amp;sous</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Couper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Co&amp;pier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation>&amp;Dupliquer</translation>
    </message>
    <message>
        <source>Select All &amp;Objects</source>
        <translation>Sélectionner tous les o&amp;bjets</translation>
    </message>
    <message>
        <source>&amp;ASCII Char</source>
        <translation>Caractère A&amp;SCII</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>&amp;Fit Label</source>
        <translation>A&amp;juster à l&apos;étiquette</translation>
    </message>
    <message>
        <source>F&amp;ront</source>
        <translation>R&amp;ecto</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Verso</translation>
    </message>
    <message>
        <source>Preview &amp;Data</source>
        <translation>Aperçu des &amp;données</translation>
    </message>
    <message>
        <source>For&amp;mats</source>
        <translation>For&amp;mats</translation>
    </message>
    <message>
        <source>&amp;Standard Formats</source>
        <translation>Formats &amp;standard</translation>
    </message>
    <message>
        <source>&amp;Private Formats</source>
        <translation>Formats &amp;privés</translation>
    </message>
    <message>
        <source>&amp;Customize</source>
        <translation>Pers&amp;onnaliser</translation>
    </message>
    <message>
        <source>&amp;Label Stock…</source>
        <translation>Support d&apos;&amp;étiquettes…</translation>
    </message>
    <message>
        <source>&amp;Objects</source>
        <translation>&amp;Objets</translation>
    </message>
    <message>
        <source>&amp;Text Object</source>
        <translation>Objet &amp;texte</translation>
    </message>
    <message>
        <source>&amp;Rotated Text</source>
        <translation>Texte &amp;pivoté</translation>
    </message>
    <message>
        <source>&amp;Graphics / Image</source>
        <translation>&amp;Graphique / Image</translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation>&amp;Ligne</translation>
    </message>
    <message>
        <source>S&amp;quare or Rectangle</source>
        <translation>&amp;Carré ou rectangle</translation>
    </message>
    <message>
        <source>C&amp;ircle or Oval</source>
        <translation>C&amp;ercle ou ovale</translation>
    </message>
    <message>
        <source>&amp;PostNet Code</source>
        <translation>Code Post&amp;Net</translation>
    </message>
    <message>
        <source>&amp;Bar Code</source>
        <translation>Code-&amp;barres</translation>
    </message>
    <message>
        <source>Other Bar &amp;Codes</source>
        <translation>&amp;Autres codes-barres</translation>
    </message>
    <message>
        <source>&amp;Remove  Object</source>
        <translation>&amp;Supprimer l&apos;objet</translation>
    </message>
    <message>
        <source>Insert &amp;Field…</source>
        <translation>Insérer un c&amp;hamp…</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>O&amp;utils</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Grille</translation>
    </message>
    <message>
        <source>&amp;Locked</source>
        <translation>&amp;Verrouillé</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Aide en ligne</translation>
    </message>
    <message>
        <source>&amp;Technical Support</source>
        <translation>Assistance &amp;technique</translation>
    </message>
    <message>
        <source>Tech&amp;Info</source>
        <translation>Tech&amp;Info</translation>
    </message>
    <message>
        <source>&amp;About Sorvane Lumetta</source>
        <translation>À &amp;propos de Sorvane Lumetta</translation>
    </message>
    <message>
        <source>&amp;Left Edges</source>
        <translation>Bords &amp;gauches</translation>
    </message>
    <message>
        <source>&amp;Centres</source>
        <translation>&amp;Centres</translation>
    </message>
    <message>
        <source>&amp;Right Edges</source>
        <translation>Bords &amp;droits</translation>
    </message>
    <message>
        <source>&amp;Top Edges</source>
        <translation>Bords &amp;hauts</translation>
    </message>
    <message>
        <source>&amp;Middles</source>
        <translation>&amp;Milieux</translation>
    </message>
    <message>
        <source>&amp;Bottom Edges</source>
        <translation>Bords &amp;bas</translation>
    </message>
    <message>
        <source>Bring to &amp;Front</source>
        <translation>Mettre au &amp;premier plan</translation>
    </message>
    <message>
        <source>Send to &amp;Back</source>
        <translation>Mettre à l&apos;&amp;arrière-plan</translation>
    </message>
    <message>
        <source>Bring F&amp;orward</source>
        <translation>A&amp;vancer</translation>
    </message>
    <message>
        <source>Send Back&amp;ward</source>
        <translation>&amp;Reculer</translation>
    </message>
    <message>
        <source>&amp;Align</source>
        <translation>Aligne&amp;r</translation>
    </message>
    <message>
        <source>Ord&amp;er</source>
        <translation>Or&amp;dre</translation>
    </message>
    <message>
        <source>Distribute &amp;Horizontally</source>
        <translation>Répartir hori&amp;zontalement</translation>
    </message>
    <message>
        <source>Distribute &amp;Vertically</source>
        <translation>Répartir &amp;verticalement</translation>
    </message>
    <message>
        <source>Same &amp;Width</source>
        <translation>Même &amp;largeur</translation>
    </message>
    <message>
        <source>Same H&amp;eight</source>
        <translation>Même hau&amp;teur</translation>
    </message>
    <message>
        <source>Centre on Label Hori&amp;zontally</source>
        <translation>Centrer sur l&apos;étiquette h&amp;orizontalement</translation>
    </message>
    <message>
        <source>Centre on Label Verticall&amp;y</source>
        <translation>Centrer sur l&apos;étiquette v&amp;erticalement</translation>
    </message>
    <message>
        <source>Position and &amp;Size…</source>
        <translation>Pos&amp;ition et taille…</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>The Edit menu&apos;s Undo with the name of the step it undoes (%1: &quot;Move&quot;, &quot;New Line&quot;, ...)</extracomment>
        <translation>&amp;Annuler : %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>The Edit menu&apos;s Redo with the name of the step it redoes (%1: &quot;Move&quot;, &quot;New Line&quot;, ...)</extracomment>
        <translation>&amp;Rétablir : %1</translation>
    </message>
    <message>
        <source>D&amp;uplicate</source>
        <translation>D&amp;upliquer</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>%1 P&amp;roperties</source>
        <extracomment>Context menu entry that goes to the object&apos;s panel; %1 is the kind of object (Text, Line, ...)</extracomment>
        <translation>Proprié&amp;tés (%1)</translation>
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
        <translation>Texte</translation>
    </message>
    <message>
        <source>Bar Code</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>PostNet Code</source>
        <translation>Code PostNet</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Ovale</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Rotated Text</source>
        <translation>Texte pivoté</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>No import file chosen (Print Control, Browse): fields by number</source>
        <translation>Aucun fichier d&apos;importation choisi (Contrôle d&apos;impression, Parcourir) : champs par numéro</translation>
    </message>
    <message>
        <source>%1 is being read: fields by number</source>
        <translation>%1 est en cours de lecture : champs par numéro</translation>
    </message>
    <message>
        <source>%1 cannot be read: fields by number</source>
        <translation>%1 ne peut pas être lu : champs par numéro</translation>
    </message>
    <message>
        <source>Fields of %1</source>
        <translation>Champs de %1</translation>
    </message>
    <message>
        <source>Graphics Panel</source>
        <translation>Panneau Image</translation>
    </message>
    <message>
        <source>Graphics File Name</source>
        <translation>Nom du fichier image</translation>
    </message>
    <message>
        <source>&amp;Import </source>
        <translation>Impor&amp;ter </translation>
    </message>
    <message>
        <source>Snap-to-&amp;Grid</source>
        <translation>G&amp;rille</translation>
    </message>
    <message>
        <source>Re&amp;proportion</source>
        <translation>&amp;Proportions</translation>
    </message>
    <message>
        <source>R&amp;otate</source>
        <translation>Pi&amp;voter</translation>
    </message>
    <message>
        <source>Only raster images (not vector images) can be rotated.</source>
        <translation>Seules les images matricielles (pas les images vectorielles) peuvent être pivotées.</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>Impor&amp;ter</translation>
    </message>
    <message>
        <source>&amp;OK Import</source>
        <translation>OK Impor&amp;ter</translation>
    </message>
    <message>
        <source>Enter the starting number.  The incrementing serial number may be a prefix, a suffix or it may be embedded.</source>
        <translation>Entrez le numéro de départ.  Le numéro de série incrémenté peut être un préfixe, un suffixe ou être intégré au texte.</translation>
    </message>
    <message>
        <source>  Leading zeros are retained as digit placeholders.</source>
        <translation>  Les zéros de tête sont conservés comme emplacements de chiffres.</translation>
    </message>
    <message>
        <source>Examples: 123, AA123, 123XX, AA123XX, AA0001XX.</source>
        <translation>Exemples : 123, AA123, 123XX, AA123XX, AA0001XX.</translation>
    </message>
    <message>
        <source>Automatic Numbering</source>
        <translation>Numérotation automatique</translation>
    </message>
    <message>
        <source>Type the text for the text object. </source>
        <translation>Tapez le texte de l&apos;objet texte. </translation>
    </message>
    <message>
        <source>Press this button for a selection of fonts.</source>
        <translation>Cliquez sur ce bouton pour choisir une police.</translation>
    </message>
    <message>
        <source>Press this button for a selection of ASCII characters and symbols.</source>
        <translation>Cliquez sur ce bouton pour choisir des caractères ASCII et des symboles.</translation>
    </message>
    <message>
        <source>Select a property (bold, underline, italic).</source>
        <translation>Choisissez un attribut (gras, souligné, italique).</translation>
    </message>
    <message>
        <source>Press this button for auto-incrementing serial numbers.</source>
        <translation>Cliquez sur ce bouton pour des numéros de série auto-incrémentés.</translation>
    </message>
    <message>
        <source>Select the field from the text import file.</source>
        <translation>Choisissez le champ du fichier texte d&apos;importation.</translation>
    </message>
    <message>
        <source>Snap-to-Grid</source>
        <translation>Aligner sur la grille</translation>
    </message>
    <message>
        <source>To select a color, click this box.</source>
        <translation>Pour choisir une couleur, cliquez sur cette case.</translation>
    </message>
    <message>
        <source>For multi-line text object, select the alignment method.</source>
        <translation>Pour un objet texte sur plusieurs lignes, choisissez l&apos;alignement.</translation>
    </message>
    <message>
        <source>Snap the object UP and LEFT to the nearest grid line.</source>
        <translation>Aligner l&apos;objet VERS LE HAUT et VERS LA GAUCHE sur la ligne de grille la plus proche.</translation>
    </message>
    <message>
        <source>Press this button to stretch the line to the next grid line at both ends.</source>
        <translation>Cliquez sur ce bouton pour étirer la ligne jusqu&apos;à la ligne de grille suivante aux deux bouts.</translation>
    </message>
    <message>
        <source>Click this box to select a color.</source>
        <translation>Cliquez sur cette case pour choisir une couleur.</translation>
    </message>
    <message>
        <source>Select a BORDER color.</source>
        <translation>Choisissez une couleur de BORDURE.</translation>
    </message>
    <message>
        <source>Select a FILLER color.  Set the Fill Pattern to Solid.</source>
        <translation>Choisissez une couleur de REMPLISSAGE.  Réglez le motif de remplissage sur Plein.</translation>
    </message>
    <message>
        <source>The text can be rotated 90, 180 and 270 degrees. </source>
        <translation>Le texte peut être pivoté de 90, 180 et 270 degrés. </translation>
    </message>
    <message>
        <source>Click here to change the graphics file name</source>
        <translation>Cliquez ici pour changer le nom du fichier image</translation>
    </message>
    <message>
        <source>Click this button to re-adjust the image to its proper proportions.</source>
        <translation>Cliquez sur ce bouton pour rendre à l&apos;image ses proportions d&apos;origine.</translation>
    </message>
    <message>
        <source>Press this button to rotate a raster type image by 90 degrees.</source>
        <translation>Cliquez sur ce bouton pour pivoter une image matricielle de 90 degrés.</translation>
    </message>
    <message>
        <source>Select the width of the line.</source>
        <translation>Choisissez l&apos;épaisseur de la ligne.</translation>
    </message>
    <message>
        <source>Select the style of the line.</source>
        <translation>Choisissez le style de la ligne.</translation>
    </message>
    <message>
        <source>Select the thickness of the border.</source>
        <translation>Choisissez l&apos;épaisseur de la bordure.</translation>
    </message>
    <message>
        <source>Select the line style of the border.  This option is available only for thin borders.</source>
        <translation>Choisissez le style de trait de la bordure.  Cette option n&apos;existe que pour les bordures fines.</translation>
    </message>
    <message>
        <source>Select the fill pattern.  Choose &apos;Solid&apos; for plain color.</source>
        <translation>Choisissez le motif de remplissage.  Choisissez &apos;Plein&apos; pour une couleur unie.</translation>
    </message>
    <message>
        <source>Select the kind of bar code.</source>
        <translation>Choisissez le type de code-barres.</translation>
    </message>
    <message>
        <source>Type the data for the bar code. </source>
        <translation>Tapez les données du code-barres. </translation>
    </message>
    <message>
        <source>Insert a field of the import file at the cursor, by its name; the text is marked for import.</source>
        <translation>Insérer un champ du fichier d&apos;importation au curseur, par son nom ; le texte est marqué pour l&apos;importation.</translation>
    </message>
    <message>
        <source>Print the data in plain text under the bars.</source>
        <translation>Imprimer les données en clair sous les barres.</translation>
    </message>
    <message>
        <source>The width of the narrowest bar, or of one square, in millimetres.</source>
        <translation>La largeur de la barre la plus fine, ou d&apos;un carré, en millimètres.</translation>
    </message>
    <message>
        <source>QR Code error correction: a higher level reads through more damage; the symbol grows.</source>
        <translation>Correction d&apos;erreurs du QR Code : un niveau plus élevé résiste à plus de dégâts ; le symbole grandit.</translation>
    </message>
    <message>
        <source>No more objects of this kind can be added to the form.</source>
        <translation>Aucun autre objet de ce type ne peut être ajouté au formulaire.</translation>
    </message>
    <message>
        <source>Symbol Panel</source>
        <translation>Panneau Symbole</translation>
    </message>
    <message>
        <source>Text Panel</source>
        <translation>Panneau Texte</translation>
    </message>
    <message>
        <source>Images (*.bmp;*.png;*.jpg;*.jpeg;*.gif;*.tif;*.tiff;*.webp;*.svg)|*.bmp;*.png;*.jpg;*.jpeg;*.gif;*.tif;*.tiff;*.webp;*.svg|All Files (*.*)|*.*</source>
        <translation>Images (*.bmp;*.png;*.jpg;*.jpeg;*.gif;*.tif;*.tiff;*.webp;*.svg)|*.bmp;*.png;*.jpg;*.jpeg;*.gif;*.tif;*.tiff;*.webp;*.svg|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read as an image.</source>
        <translation>Le fichier « %1 » n&apos;a pas pu être lu comme image.</translation>
    </message>
    <message>
        <source>(update screen) The object does not exist.</source>
        <translation>(mise à jour de l&apos;écran) L&apos;objet n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Select a text, bar code or rotated text first: Insert Field puts a field of the import file into its text.</source>
        <translation>Sélectionnez d&apos;abord un texte, un code-barres ou un texte pivoté : Insérer un champ place un champ du fichier d&apos;importation dans son texte.</translation>
    </message>
    <message>
        <source>Insert Field</source>
        <translation>Insérer un champ</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Gras</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Souligné</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>Ita&amp;lique</translation>
    </message>
    <message>
        <source>Rotated Text Panel</source>
        <translation>Panneau Texte pivoté</translation>
    </message>
    <message>
        <source>Text Edit</source>
        <translation>Modifier le texte</translation>
    </message>
    <message>
        <source>&amp;Fonts</source>
        <translation>&amp;Polices</translation>
    </message>
    <message>
        <source>&amp;ASCII Char</source>
        <translation>&amp;Car. ASCII</translation>
    </message>
    <message>
        <source>&amp;Numbering</source>
        <translation>&amp;Numéros</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Upside</source>
        <translation>Inversé</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>Coul&amp;eur</translation>
    </message>
    <message>
        <source>Symbology</source>
        <translation>Symbologie</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Insert Fiel&amp;d…</source>
        <translation>C&amp;hamp…</translation>
    </message>
    <message>
        <source>Show text</source>
        <translation>Afficher le texte</translation>
    </message>
    <message>
        <source>Module size (mm)</source>
        <translation>Module (mm)</translation>
    </message>
    <message>
        <source>Error correction</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>Line Panel</source>
        <translation>Panneau Ligne</translation>
    </message>
    <message>
        <source>Shape Panel</source>
        <translation>Panneau Forme</translation>
    </message>
    <message>
        <source>Line Width and Style</source>
        <translation>Épaisseur et style</translation>
    </message>
    <message>
        <source>Solid</source>
        <comment>line style</comment>
        <translation>Continu</translation>
    </message>
    <message>
        <source>Dash</source>
        <translation>Tiret</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Dash-Dot</source>
        <translation>Tiret-point</translation>
    </message>
    <message>
        <source>Dash-Dot-Dot</source>
        <translation>Tiret-2 pts</translation>
    </message>
    <message>
        <source>Border Width and Style</source>
        <translation>Épaisseur et style</translation>
    </message>
    <message>
        <source>None</source>
        <comment>border style</comment>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Inside</source>
        <comment>border style</comment>
        <translation>Intérieur</translation>
    </message>
    <message>
        <source>Fill Pattern</source>
        <translation>Motif de fond</translation>
    </message>
    <message>
        <source>Solid</source>
        <comment>fill pattern</comment>
        <translation>Plein</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Horizontal Lines</source>
        <translation>Lignes horizontales</translation>
    </message>
    <message>
        <source>Vertical Lines</source>
        <translation>Lignes verticales</translation>
    </message>
    <message>
        <source>Upward Diagonal</source>
        <translation>Diag. montante</translation>
    </message>
    <message>
        <source>Downward Diagonal</source>
        <translation>Diag. descendante</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Croix</translation>
    </message>
    <message>
        <source>Diagonal Cross</source>
        <translation>Croix diagonale</translation>
    </message>
    <message>
        <source>&amp;Border Color</source>
        <translation>Couleur du &amp;bord</translation>
    </message>
    <message>
        <source>&amp;Fill Color</source>
        <translation>&amp;Couleur de fond</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centré</translation>
    </message>
    <message>
        <source>Select only one field.</source>
        <translation>Choisissez un seul champ.</translation>
    </message>
    <message>
        <source>Rotated Tx</source>
        <extracomment>Tool tip of the rotated text tool, short for &quot;Rotated Text&quot;</extracomment>
        <translation>Texte piv.</translation>
    </message>
    <message>
        <source>Box</source>
        <extracomment>Tool tip of the rectangle tool</extracomment>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Circle/Oval</source>
        <translation>Cercle/ovale</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>POSTNET</source>
        <translation>POSTNET</translation>
    </message>
    <message>
        <source>Other Bar Codes</source>
        <translation>Autres codes-barres</translation>
    </message>
</context>
<context>
    <name>Preview</name>
    <message>
        <source>Print Preview - %1</source>
        <translation>Aperçu avant impression - %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a tool tip and its key</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>First sheet</source>
        <translation>Première planche</translation>
    </message>
    <message>
        <source>Previous sheet</source>
        <translation>Planche précédente</translation>
    </message>
    <message>
        <source>Sheet to show</source>
        <translation>Planche à afficher</translation>
    </message>
    <message>
        <source>Next sheet</source>
        <translation>Planche suivante</translation>
    </message>
    <message>
        <source>Last sheet</source>
        <translation>Dernière planche</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>The whole sheet in the window</source>
        <translation>La planche entière dans la fenêtre</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Fer&amp;mer</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Le fichier ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Sheet %1 (counting the sheets...)</source>
        <translation>Planche %1 (comptage des planches...)</translation>
    </message>
    <message>
        <source>Sheet %1 of %2</source>
        <translation>Planche %1 sur %2</translation>
    </message>
    <message>
        <source>%1, back</source>
        <translation>%1, verso</translation>
    </message>
    <message>
        <source>%1, front</source>
        <translation>%1, recto</translation>
    </message>
    <message>
        <source>%1 (not drawn: a bar code on it cannot be encoded)</source>
        <translation>%1 (non dessinée : un code-barres ne peut pas y être codé)</translation>
    </message>
    <message>
        <source>%1 (the import file cannot be read again: %2)</source>
        <translation>%1 (le fichier d&apos;importation ne peut pas être relu : %2)</translation>
    </message>
    <message>
        <source>Click the first free label of the sheet</source>
        <translation>Cliquez sur la première étiquette libre de la planche</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>Not printed (give --yes to print anyway).</source>
        <translation>Non imprimé (indiquez --yes pour imprimer quand même).</translation>
    </message>
    <message>
        <source>There is no default printer.</source>
        <translation>Il n&apos;y a pas d&apos;imprimante par défaut.</translation>
    </message>
    <message>
        <source>There is no printer named %1.</source>
        <translation>Il n&apos;y a pas d&apos;imprimante nommée %1.</translation>
    </message>
    <message>
        <source>The printer %1 does not accept jobs.</source>
        <translation>L&apos;imprimante %1 n&apos;accepte pas de travaux.</translation>
    </message>
    <message>
        <source>The printer %1 has stopped.</source>
        <translation>L&apos;imprimante %1 est arrêtée.</translation>
    </message>
    <message>
        <source>The print system does not answer.</source>
        <translation>Le système d&apos;impression ne répond pas.</translation>
    </message>
    <message>
        <source>The printer %1 does not answer.</source>
        <translation>L&apos;imprimante %1 ne répond pas.</translation>
    </message>
    <message>
        <source>the print system refused the job</source>
        <translation>le système d&apos;impression a refusé le travail</translation>
    </message>
    <message>
        <source>%1 holds %2 but is not marked for import: print it as typed?</source>
        <extracomment>Text 3 holds [Name] but is not marked for import: print it as typed?</extracomment>
        <translation>%1 contient %2 mais n&apos;est pas marqué pour l&apos;importation : l&apos;imprimer tel quel ?</translation>
    </message>
    <message>
        <source>%1 holds %2 but is not marked for import, and 1 more caption like it: print them as typed?</source>
        <translation>%1 contient %2 mais n&apos;est pas marqué pour l&apos;importation, ainsi qu&apos;un autre texte : les imprimer tels quels ?</translation>
    </message>
    <message>
        <source>%1 holds %2 but is not marked for import, and %3 more captions like it: print them as typed?</source>
        <translation>%1 contient %2 mais n&apos;est pas marqué pour l&apos;importation, ainsi que %3 autres textes : les imprimer tels quels ?</translation>
    </message>
    <message>
        <source>the output %1 would overwrite the input file %2</source>
        <translation>la sortie %1 écraserait le fichier d&apos;entrée %2</translation>
    </message>
    <message>
        <source>The painter is not active.</source>
        <translation>Le dessinateur n&apos;est pas actif.</translation>
    </message>
    <message>
        <source>Cannot write the PDF file %1. %2</source>
        <translation>Impossible d&apos;écrire le fichier PDF %1. %2</translation>
    </message>
    <message>
        <source>Cannot write the PDF file %1.</source>
        <translation>Impossible d&apos;écrire le fichier PDF %1.</translation>
    </message>
    <message>
        <source>Cannot write the PDF file %1. %2.</source>
        <translation>Impossible d&apos;écrire le fichier PDF %1. %2.</translation>
    </message>
    <message>
        <source>Warning! This printer does not print on both sides: each back page will come on a sheet of its own. To print the backs on the fronts&apos; sheets, choose &quot;Two, turn the stack by hand&quot;.  OK to proceed?</source>
        <translation>Attention ! Cette imprimante n&apos;imprime pas en recto verso : chaque verso sortira sur une planche à part. Pour imprimer les versos au dos des rectos, choisissez « Deux, pile retournée à la main ».  Continuer ?</translation>
    </message>
    <message>
        <source>Turn the printed sheets over and put them back in the tray, then press OK</source>
        <translation>Retournez les planches imprimées et remettez-les dans le bac, puis appuyez sur OK</translation>
    </message>
    <message>
        <source>1 sheet</source>
        <translation>1 planche</translation>
    </message>
    <message>
        <source>%1 sheets</source>
        <translation>%1 planches</translation>
    </message>
    <message>
        <source>1 label cut at its edges</source>
        <translation>1 étiquette coupée à ses bords</translation>
    </message>
    <message>
        <source>%1 labels cut at their edges</source>
        <translation>%1 étiquettes coupées à leurs bords</translation>
    </message>
    <message>
        <source>Stopped after sheet %1</source>
        <translation>Arrêté après la planche %1</translation>
    </message>
    <message>
        <source>Stopped after sheet %1 (%2)</source>
        <translation>Arrêté après la planche %1 (%2)</translation>
    </message>
    <message>
        <source>1 label</source>
        <translation>1 étiquette</translation>
    </message>
    <message>
        <source>%1 labels</source>
        <translation>%1 étiquettes</translation>
    </message>
    <message>
        <source>%1, 1 cut at its edges</source>
        <translation>%1, 1 coupée à ses bords</translation>
    </message>
    <message>
        <source>%1, %2 cut at their edges</source>
        <translation>%1, %2 coupées à leurs bords</translation>
    </message>
    <message>
        <source>Printed %1 (%2) to %3</source>
        <extracomment>Printed 3 sheets (90 labels) to /home/me/labels.pdf</extracomment>
        <translation>Impression de %1 (%2) dans %3</translation>
    </message>
    <message>
        <source>Sent %1 to printer %2</source>
        <extracomment>Sent 3 sheets to printer NAME</extracomment>
        <translation>Envoi de %1 à l&apos;imprimante %2</translation>
    </message>
    <message>
        <source>Sent %1 to printer %2 (%3)</source>
        <translation>Envoi de %1 à l&apos;imprimante %2 (%3)</translation>
    </message>
    <message>
        <source>Nothing was printed</source>
        <translation>Rien n&apos;a été imprimé</translation>
    </message>
    <message>
        <source>Printing failed</source>
        <translation>L&apos;impression a échoué</translation>
    </message>
    <message>
        <source>Stopped after sheet %1: a bar code could not be encoded</source>
        <translation>Arrêté après la planche %1 : un code-barres n&apos;a pas pu être codé</translation>
    </message>
    <message>
        <source>Nothing was printed: a bar code could not be encoded</source>
        <translation>Rien n&apos;a été imprimé : un code-barres n&apos;a pas pu être codé</translation>
    </message>
    <message>
        <source>1 label had drawing past its edge; it was cut there</source>
        <translation>1 étiquette avait un dessin au-delà de son bord ; il y a été coupé</translation>
    </message>
    <message>
        <source>%1 labels had drawing past their edges; it was cut there</source>
        <translation>%1 étiquettes avaient un dessin au-delà de leurs bords ; il y a été coupé</translation>
    </message>
    <message>
        <source>1 record of the import file was not printed: the job ends after %1 sheets.</source>
        <translation>1 enregistrement du fichier d&apos;importation n&apos;a pas été imprimé : le travail s&apos;arrête après %1 planches.</translation>
    </message>
    <message>
        <source>%1 records of the import file were not printed: the job ends after %2 sheets.</source>
        <translation>%1 enregistrements du fichier d&apos;importation n&apos;ont pas été imprimés : le travail s&apos;arrête après %2 planches.</translation>
    </message>
    <message>
        <source>Warning! The labels have no width or no height: nothing on them will show.  OK to proceed?</source>
        <translation>Attention ! Les étiquettes n&apos;ont pas de largeur ou pas de hauteur : rien n&apos;y sera visible.  Continuer ?</translation>
    </message>
    <message>
        <source>Enter number of sheets to be printed</source>
        <translation>Entrez le nombre de planches à imprimer</translation>
    </message>
    <message>
        <source>Please specify file name for imported text.</source>
        <translation>Veuillez indiquer le nom du fichier du texte importé.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>There is an import file, but no import fields are specified&apos;</source>
        <translation>Il y a un fichier d&apos;importation, mais aucun champ d&apos;importation n&apos;est indiqué</translation>
    </message>
    <message>
        <source>The import file %1 cannot be read. %2</source>
        <translation>Le fichier d&apos;importation %1 ne peut pas être lu. %2</translation>
    </message>
    <message>
        <source>%1 import file not found</source>
        <translation>Fichier d&apos;importation %1 introuvable</translation>
    </message>
    <message>
        <source>Warning! Labels may not fit on page (vertical).  OK to proceed?</source>
        <translation>Attention ! Les étiquettes risquent de ne pas tenir sur la page (verticalement).  Continuer ?</translation>
    </message>
    <message>
        <source>Warning! Labels may not fit on page (horizontal).  OK to proceed?</source>
        <translation>Attention ! Les étiquettes risquent de ne pas tenir sur la page (horizontalement).  Continuer ?</translation>
    </message>
    <message>
        <source>1 label was printed without a bar code whose data could not be encoded.</source>
        <translation>1 étiquette a été imprimée sans un code-barres dont les données n&apos;ont pas pu être codées.</translation>
    </message>
    <message>
        <source>%1 labels were printed without a bar code whose data could not be encoded.</source>
        <translation>%1 étiquettes ont été imprimées sans un code-barres dont les données n&apos;ont pas pu être codées.</translation>
    </message>
    <message>
        <source>Calibration page: the back of the sheet</source>
        <translation>Page d&apos;étalonnage : le verso de la feuille</translation>
    </message>
    <message>
        <source>Calibration page</source>
        <translation>Page d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Each cross lies 25.4 mm (1 inch) from the two nearest edges of the paper, and the rulers count millimetres from its left and top edges. Measure where the crosses lie.</source>
        <translation>Chaque croix se trouve à 25,4 mm (1 pouce) des deux bords les plus proches du papier, et les règles comptent les millimètres depuis ses bords gauche et supérieur. Mesurez où se trouvent les croix.</translation>
    </message>
    <message>
        <source>Then, in Calibrate, enter how far the print must move to put them there, in mm: right and down are positive. A cross 26.4 mm from the left edge needs -1.</source>
        <translation>Puis, dans Étalonner, entrez de combien l&apos;impression doit se déplacer pour les y mettre, en mm : la droite et le bas sont positifs. Une croix à 26,4 mm du bord gauche demande -1.</translation>
    </message>
    <message>
        <source>bar code</source>
        <translation>code-barres</translation>
    </message>
    <message>
        <source>Label %1 of sheet %2 (record %3)</source>
        <translation>Étiquette %1 de la planche %2 (enregistrement %3)</translation>
    </message>
    <message>
        <source>Label %1 of sheet %2</source>
        <translation>Étiquette %1 de la planche %2</translation>
    </message>
    <message>
        <source>%1: the %2 data &quot;%3&quot; cannot be encoded. %4</source>
        <translation>%1 : les données %2 « %3 » ne peuvent pas être codées. %4</translation>
    </message>
    <message>
        <source>A sheet of %1 x %2 pixels (%3 dpi) is more than a PNG sheet may have (%4 megapixels)</source>
        <translation>Une planche de %1 x %2 pixels (%3 dpi) dépasse ce qu&apos;une planche PNG peut avoir (%4 mégapixels)</translation>
    </message>
    <message>
        <source>%1: print it at %2 dpi or less.</source>
        <translation>%1 : imprimez-la à %2 dpi ou moins.</translation>
    </message>
    <message>
        <source>%1: print it to a PDF file.</source>
        <translation>%1 : imprimez-la dans un fichier PDF.</translation>
    </message>
    <message>
        <source>Sheet %1 would make an SVG file of more than %2 MB: print it to a PDF or PNG file.</source>
        <translation>La planche %1 donnerait un fichier SVG de plus de %2 Mo : imprimez-la dans un fichier PDF ou PNG.</translation>
    </message>
    <message>
        <source>There is not enough memory for a sheet of %1 x %2 pixels.</source>
        <translation>Il n&apos;y a pas assez de mémoire pour une planche de %1 x %2 pixels.</translation>
    </message>
    <message>
        <source>Cannot write the image file %1.</source>
        <translation>Impossible d&apos;écrire le fichier image %1.</translation>
    </message>
    <message>
        <source>Cannot draw the label.</source>
        <translation>Impossible de dessiner l&apos;étiquette.</translation>
    </message>
    <message>
        <source>The printer %1 cannot be opened.</source>
        <translation>L&apos;imprimante %1 ne peut pas être ouverte.</translation>
    </message>
    <message>
        <source>The printer %1 did not take the document.</source>
        <translation>L&apos;imprimante %1 n&apos;a pas pris le document.</translation>
    </message>
    <message>
        <source>The printer %1 did not take the job: %2</source>
        <translation>L&apos;imprimante %1 n&apos;a pas pris le travail : %2</translation>
    </message>
    <message>
        <source>The printer %1 has stopped: the job waits in its queue.</source>
        <translation>L&apos;imprimante %1 est arrêtée : le travail attend dans sa file.</translation>
    </message>
    <message>
        <source>The recording device refuses to open.</source>
        <translation>Le périphérique d&apos;enregistrement refuse de s&apos;ouvrir.</translation>
    </message>
    <message>
        <source>Record %1 asks for %2 copies: a quantity must be a number up to %3 (0, an empty field or one that is not a number prints the record once).</source>
        <translation>L&apos;enregistrement %1 demande %2 copies : une quantité doit être un nombre jusqu&apos;à %3 (0, un champ vide ou qui n&apos;est pas un nombre imprime l&apos;enregistrement une fois).</translation>
    </message>
    <message>
        <source>The import file has no field &quot;%1&quot; for the number of copies.</source>
        <translation>Le fichier d&apos;importation n&apos;a pas de champ « %1 » pour le nombre de copies.</translation>
    </message>
    <message>
        <source>Cannot write the image file %1. %2</source>
        <translation>Impossible d&apos;écrire le fichier image %1. %2</translation>
    </message>
    <message>
        <source>Cannot write the image file %1. %2.</source>
        <translation>Impossible d&apos;écrire le fichier image %1. %2.</translation>
    </message>
    <message>
        <source>Unknown bar code symbology</source>
        <translation>Symbologie de code-barres inconnue</translation>
    </message>
    <message>
        <source>Input too long (%1 bytes at most)</source>
        <translation>Entrée trop longue (%1 octets au plus)</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>The data cannot be encoded</source>
        <translation>Les données ne peuvent pas être codées</translation>
    </message>
    <message>
        <source>Now printing</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Planche %1</translation>
    </message>
    <message>
        <source>Label %1</source>
        <translation>Étiquette %1</translation>
    </message>
    <message>
        <source>Paper stock:</source>
        <translation>Planche :</translation>
    </message>
    <message>
        <source>Columns: %1</source>
        <extracomment>The status box&apos;s second line, above &quot;Rows: %1&quot;</extracomment>
        <translation>Colonnes : %1</translation>
    </message>
    <message>
        <source>Rows:      %1</source>
        <extracomment>The status box&apos;s third line: spaces line the number up with the columns&apos; above</extracomment>
        <translation>Lignes :    %1</translation>
    </message>
    <message>
        <source>Leave out the bar codes that cannot be encoded and go on printing?</source>
        <translation>Omettre les codes-barres qui ne peuvent pas être codés et poursuivre l&apos;impression ?</translation>
    </message>
    <message>
        <source>%1 (give it with --sheets)</source>
        <extracomment>The job&apos;s question for the number of sheets, which the command line cannot ask</extracomment>
        <translation>%1 (indiquez-le avec --sheets)</translation>
    </message>
</context>
<context>
    <name>PrintControl</name>
    <message>
        <source>Reading the import file...</source>
        <translation>Lecture du fichier d&apos;importation...</translation>
    </message>
    <message>
        <source>The import file cannot be read: %1</source>
        <translation>Le fichier d&apos;importation ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>PDF file</source>
        <extracomment>The PDF output among the printers</extracomment>
        <translation>Fichier PDF</translation>
    </message>
    <message>
        <source>Print Control</source>
        <translation>Contrôle d&apos;impression</translation>
    </message>
    <message>
        <source>Text Import File Name</source>
        <translation>Nom du fichier texte d&apos;importation</translation>
    </message>
    <message>
        <source>Click to choose the text import file</source>
        <translation>Cliquez pour choisir le fichier texte d&apos;importation</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>&amp;Choisir</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>&amp;Aperçu</translation>
    </message>
    <message>
        <source>Number of Sheets</source>
        <translation>Nombre de planches</translation>
    </message>
    <message>
        <source>&amp;Crop Marks</source>
        <translation>Trait&amp;s de coupe</translation>
    </message>
    <message>
        <source>First record holds field &amp;names</source>
        <translation>En-tête : &amp;noms des champs</translation>
    </message>
    <message>
        <source>Cop&amp;ies from field</source>
        <translation>C&amp;opies selon champ</translation>
    </message>
    <message>
        <source>Print each record on as many labels as this field says</source>
        <translation>Imprimer chaque enregistrement sur autant d&apos;étiquettes que l&apos;indique ce champ</translation>
    </message>
    <message>
        <source>Sh&amp;eet</source>
        <translation>Fe&amp;uille</translation>
    </message>
    <message>
        <source>The sheet of the spreadsheet whose rows are the records</source>
        <translation>La feuille du classeur dont les lignes sont les enregistrements</translation>
    </message>
    <message>
        <source>Start at &amp;label</source>
        <translation>Étiquette de &amp;départ</translation>
    </message>
    <message>
        <source>The first free label of the first sheet, counted row by row</source>
        <translation>La première étiquette libre de la première planche, comptée ligne par ligne</translation>
    </message>
    <message>
        <source>Si&amp;des:</source>
        <translation>Fac&amp;es :</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Une</translation>
    </message>
    <message>
        <source>Two, long edge</source>
        <translation>Deux, bord long</translation>
    </message>
    <message>
        <source>Two, short edge</source>
        <translation>Deux, bord court</translation>
    </message>
    <message>
        <source>Two, turn the stack by hand</source>
        <translation>Deux, pile retournée à la main</translation>
    </message>
    <message>
        <source>How a form with a back design prints its backs</source>
        <translation>Comment un formulaire avec un verso imprime ses versos</translation>
    </message>
    <message>
        <source>&amp;Test Sheet</source>
        <translation>Planc&amp;he test</translation>
    </message>
    <message>
        <source>C&amp;alibrate…</source>
        <translation>Éta&amp;lonner…</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Im&amp;primer</translation>
    </message>
    <message>
        <source>Printer Set&amp;up</source>
        <translation>Config&amp;uration de l&apos;imprimante</translation>
    </message>
    <message>
        <source>&amp;STOP</source>
        <translation>A&amp;RRÊT</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Fer&amp;mer</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Stop Print</source>
        <translation>A&amp;rrêter l&apos;impression</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>Online &amp;Help</source>
        <translation>&amp;Aide en ligne</translation>
    </message>
    <message>
        <source>Printer: %1</source>
        <translation>Imprimante : %1</translation>
    </message>
    <message>
        <source>Printed the test sheet to %1</source>
        <translation>Planche de test imprimée dans %1</translation>
    </message>
    <message>
        <source>Sent the test sheet to printer %1</source>
        <translation>Planche de test envoyée à l&apos;imprimante %1</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Étalonner</translation>
    </message>
    <message>
        <source>Printed the calibration page to %1</source>
        <translation>Page d&apos;étalonnage imprimée dans %1</translation>
    </message>
    <message>
        <source>Print to PDF File</source>
        <translation>Imprimer dans un fichier PDF</translation>
    </message>
    <message>
        <source>PDF File</source>
        <translation>Fichier PDF</translation>
    </message>
    <message>
        <source>PNG images</source>
        <translation>Images PNG</translation>
    </message>
    <message>
        <source>SVG files</source>
        <translation>Fichiers SVG</translation>
    </message>
    <message>
        <source>File already exists.  OK to overwrite?</source>
        <translation>Le fichier existe déjà.  L&apos;écraser ?</translation>
    </message>
    <message>
        <source>%1; 1 record left unprinted</source>
        <translation>%1 ; 1 enregistrement non imprimé</translation>
    </message>
    <message>
        <source>%1; %2 records left unprinted</source>
        <translation>%1 ; %2 enregistrements non imprimés</translation>
    </message>
    <message>
        <source>The import file holds no records: nothing was printed.</source>
        <translation>Le fichier d&apos;importation ne contient aucun enregistrement : rien n&apos;a été imprimé.</translation>
    </message>
    <message>
        <source>Import files</source>
        <translation>Fichiers d&apos;importation</translation>
    </message>
    <message>
        <source>Text Import File</source>
        <translation>Fichier texte d&apos;importation</translation>
    </message>
    <message>
        <source>Comma-separated values</source>
        <translation>Valeurs séparées par des virgules</translation>
    </message>
    <message>
        <source>Spreadsheets</source>
        <translation>Classeurs</translation>
    </message>
    <message>
        <source>Address books</source>
        <translation>Carnets d&apos;adresses</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>Number of copies must be set in Print Control window.</source>
        <translation>Le nombre de copies doit être réglé dans la fenêtre Contrôle d&apos;impression.</translation>
    </message>
    <message>
        <source>A PDF file is never shifted. To calibrate a printer, choose it in Printer Setup and print its calibration page.</source>
        <translation>Un fichier PDF n&apos;est jamais décalé. Pour étalonner une imprimante, choisissez-la dans Configuration et imprimez sa page d&apos;étalonnage.</translation>
    </message>
    <message>
        <source>Print the calibration page to a PDF file all the same?</source>
        <translation>Imprimer quand même la page d&apos;étalonnage dans un fichier PDF ?</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <comment>button</comment>
        <translation>&amp;Aperçu</translation>
    </message>
    <message>
        <source>Printer Set&amp;up</source>
        <comment>button</comment>
        <translation>Impriman&amp;te…</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>it is not a folder</source>
        <translation>ce n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>the folder belongs to someone else</source>
        <translation>le dossier appartient à quelqu&apos;un d&apos;autre</translation>
    </message>
    <message>
        <source>Restore the unsaved changes to %1 from %2?</source>
        <translation>Restaurer les modifications non enregistrées de %1 du %2 ?</translation>
    </message>
    <message>
        <source>Restore the unsaved new form (never saved) from %1?</source>
        <translation>Restaurer le nouveau formulaire (jamais enregistré) du %1 ?</translation>
    </message>
    <message>
        <source>Unsaved Form</source>
        <translation>Formulaire non enregistré</translation>
    </message>
    <message>
        <source>The unsaved form from %1 cannot be restored: %2
It has been kept as %3.</source>
        <translation>Le formulaire non enregistré du %1 ne peut pas être restauré : %2
Il a été conservé sous %3.</translation>
    </message>
    <message>
        <source>Unsaved changes cannot be kept safe in %1: %2
Save the form to keep them.</source>
        <translation>Les modifications non enregistrées ne peuvent pas être mises à l&apos;abri dans %1 : %2
Enregistrez le formulaire pour les garder.</translation>
    </message>
</context>
</TS>
