<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <source>&amp;Front</source>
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
        <source>Bring &amp;Forward</source>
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
        <source>O&amp;rder</source>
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
        <source>%1 &amp;Properties</source>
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
        <translation>I&amp;mporter </translation>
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
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>&amp;OK Import</source>
        <translation>&amp;OK Importer</translation>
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
        <translation>&amp;Italique</translation>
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
        <translation>Car. &amp;ASCII</translation>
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
        <translation>&amp;Couleur</translation>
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
        <translation>Couleur de &amp;bordure</translation>
    </message>
    <message>
        <source>&amp;Fill Color</source>
        <translation>Couleur de &amp;fond</translation>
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
    <name>Print</name>
    <message>
        <source>Not printed (give --yes to print anyway).</source>
        <translation>Non imprimé (indiquez --yes pour imprimer quand même).</translation>
    </message>
    <message>
        <source> (give it with --sheets)</source>
        <translation> (indiquez-le avec --sheets)</translation>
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
</context>
</TS>
