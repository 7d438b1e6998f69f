<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Calibrate</name>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no offset: enter millimetres from -20 to 20.</source>
        <translation>«%1» no es un desplazamiento: escriba milímetros de -20 a 20.</translation>
    </message>
    <message>
        <source>How far must the print move to the right, in mm (to the left: negative)?</source>
        <translation>¿Cuánto debe moverse la impresión hacia la derecha, en mm (hacia la izquierda: negativo)?</translation>
    </message>
    <message>
        <source>How far must the print move down, in mm (up: negative)?</source>
        <translation>¿Cuánto debe moverse la impresión hacia abajo, en mm (hacia arriba: negativo)?</translation>
    </message>
    <message>
        <source>Printer %1 is shifted by %2 mm right and %3 mm down</source>
        <translation>La impresora %1 se desplaza %2 mm a la derecha y %3 mm hacia abajo</translation>
    </message>
    <message>
        <source>On the back of the page: how far must the print move to the right, in mm (to the left: negative)?</source>
        <translation>En el reverso de la página: ¿cuánto debe moverse la impresión hacia la derecha, en mm (hacia la izquierda: negativo)?</translation>
    </message>
    <message>
        <source>On the back of the page: how far must the print move down, in mm (up: negative)?</source>
        <translation>En el reverso de la página: ¿cuánto debe moverse la impresión hacia abajo, en mm (hacia arriba: negativo)?</translation>
    </message>
    <message>
        <source>%1, its back pages by %2 mm right and %3 mm down</source>
        <translation>%1, sus reversos %2 mm a la derecha y %3 mm hacia abajo</translation>
    </message>
</context>
<context>
    <name>Canvas</name>
    <message>
        <source>This object is locked.  Press Yes to unlock.</source>
        <translation>Este objeto está bloqueado.  Pulse Sí para desbloquearlo.</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this graphics object (%1)?</source>
        <translation>¿Seguro que desea eliminar este objeto gráfico (%1)?</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>Stands for the text of a text object that has none, in the question before it is deleted</extracomment>
        <translation>vacío</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this text object (%1)?</source>
        <translation>¿Seguro que desea eliminar este objeto de texto (%1)?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this bar code object?</source>
        <translation>¿Seguro que desea eliminar este objeto de código de barras?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Postnet object?</source>
        <translation>¿Seguro que desea eliminar este objeto Postnet?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Circle/Oval object?</source>
        <translation>¿Seguro que desea eliminar este objeto círculo/óvalo?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Square/Rectangle object?</source>
        <translation>¿Seguro que desea eliminar este objeto cuadrado/rectángulo?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Line object?</source>
        <translation>¿Seguro que desea eliminar este objeto de línea?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this Rotatable Text object?</source>
        <translation>¿Seguro que desea eliminar este objeto de texto girable?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete these %1 objects?</source>
        <translation>¿Seguro que desea eliminar estos %1 objetos?</translation>
    </message>
    <message>
        <source>%1 of the %2 objects could not be placed: the form has no room for more objects of their kind. Nothing was pasted.</source>
        <translation>No se pudieron colocar %1 de los %2 objetos: el formulario no tiene sitio para más objetos de su tipo. No se ha pegado nada.</translation>
    </message>
    <message>
        <source>The clipboard holds no objects that can be pasted.</source>
        <translation>El portapapeles no contiene objetos que se puedan pegar.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>lumetta: unknown option &apos;%1&apos; (try &apos;lumetta --help&apos;)</source>
        <translation>lumetta: opción desconocida &apos;%1&apos; (pruebe &apos;lumetta --help&apos;)</translation>
    </message>
    <message>
        <source>lumetta: only one form file can be opened at a time (try &apos;lumetta --help&apos;)</source>
        <translation>lumetta: solo se puede abrir un archivo de formulario a la vez (pruebe &apos;lumetta --help&apos;)</translation>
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
        <translation>Uso: lumetta [FORMULARIO.frm]
     lumetta print [opciones] FORMULARIO.frm
     lumetta stocks [TEXTO]
     lumetta --help | --version

Sorvane Lumetta diseña tarjetas de visita, postales y etiquetas e imprime hojas enteras de ellas.

  FORMULARIO.frm  abrir este archivo de formulario en el editor de formularios
  print ...       imprimir un formulario sin abrir ninguna ventana (lumetta print --help)
  stocks TEXTO    listar las hojas de etiquetas del catálogo cuyo fabricante, referencia o
                  descripción contengan cada palabra de TEXTO (todas sin TEXTO)
  --help, -h      mostrar este texto y salir
  --version       mostrar la versión del programa y salir

El programa lee lumetta.ini (configuración), DEFAULT.fmt (el formato de hoja al iniciar) y
lumetta.hlp (ayuda) de su propia carpeta; instalado, primero de ~/.config/lumetta/ y
luego de sus copias incluidas (véase &apos;man lumetta&apos;).
</translation>
    </message>
    <message>
        <source>usage: lumetta stocks [--notes] [TEXT]
Lists the label stocks whose vendor, product number or description match every word
of TEXT, one a line: vendor, product, description, label size, layout (columns x rows)
and paper, separated by tabs. Stocks that cannot be applied say why.
  --notes   also say which template files and templates were skipped, and why
</source>
        <translation>uso: lumetta stocks [--notes] [TEXTO]
Lista las hojas de etiquetas cuyo fabricante, referencia o descripción contengan cada palabra
de TEXTO, una por línea: fabricante, producto, descripción, tamaño de etiqueta, disposición
(columnas x filas) y papel, separados por tabuladores. Las hojas que no se pueden aplicar
dicen por qué.
  --notes   indicar también qué archivos de plantillas y plantillas se omitieron, y por qué
</translation>
    </message>
    <message>
        <source>lumetta stocks: unknown option %1</source>
        <translation>lumetta stocks: opción desconocida %1</translation>
    </message>
    <message>
        <source>lumetta stocks: no label templates were found; looked in:</source>
        <translation>lumetta stocks: no se encontró ninguna plantilla de etiquetas; se buscó en:</translation>
    </message>
    <message>
        <source>lumetta stocks: no stock matches &quot;%1&quot;</source>
        <translation>lumetta stocks: ninguna hoja coincide con «%1»</translation>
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
        <translation>uso: lumetta print FORMULARIO.frm --output SALIDA.pdf|SALIDA.png|SALIDA.svg [--dpi N]
                   [--png-colour auto|rgb|grey|mono]
                   [--import ARCHIVO] [--sheet NOMBRE|N] [--sheets N|...]
                   [--separator &apos;,&apos;|&apos;;&apos;|tab] [--header|--no-header] [--quantity CAMPO]
                   [--crop-marks|--no-crop-marks] [--paper letter|a4|legal|executive]
                   [--stock &quot;FABRICANTE PRODUCTO&quot;] [--start N] [--test-sheet] [--offset DX,DY]
                   [--printer NOMBRE] [--yes] [--leave-out-bad-symbols]
                   [--sides one|long|short|manual]

Imprime hojas enteras del formulario en un archivo PDF (--output) o en una impresora del
sistema (--printer). Una salida terminada en .png o .svg escribe una imagen por hoja:
SALIDA-1.png, SALIDA-2.png, ... (SALIDA.png mismo cuando el trabajo tiene una sola hoja).
  --dpi N             puntos por pulgada de las hojas PNG, de 72 a 1200 (por defecto 300)
  --png-colour TIPO   tipo de color de las hojas PNG: rgb, grey (8 bits), mono (1 bit,
                      blanco y negro) o auto, el más pequeño que conserva cada píxel de la
                      hoja (por defecto)
  --import ARCHIVO    archivo de importación para los campos combinados del formulario:
                      texto (.txt, .csv), una hoja de cálculo (.ods, .xlsx: un registro por
                      fila) o una libreta de direcciones (.vcf: un registro por tarjeta, con
                      los campos FN, N.family, N.given, ORG, ADR.street, ADR.locality,
                      ADR.region, ADR.code, ADR.country, TEL y EMAIL)
  --sheet NOMBRE|N    la hoja de la hoja de cálculo, por su nombre o su número desde 1
                      (por defecto: la primera)
  --separator SEP     el separador de campos del archivo de importación: &apos;,&apos;, &apos;;&apos; o tab
                      (por defecto: la coma, o un punto y coma o un tabulador cuando la
                      primera línea no tiene coma)
  --header            el primer registro del archivo de importación contiene los nombres de
                      los campos: no se imprime, y los textos pueden nombrar campos, [Nombre]
                      (por defecto para .csv, hojas de cálculo y libretas de direcciones)
  --no-header         se imprime cada registro del archivo de importación (por defecto para
                      los demás)
  --quantity CAMPO    imprimir cada registro en tantas etiquetas como diga su campo CAMPO
                      (un número o un nombre de campo), 10.000 como máximo; 0, un campo vacío
                      o uno que no es un número imprime el registro una vez
  --sheets N|...      hojas que imprimir, 1.000.000 como máximo; &quot;...&quot; imprime cada registro
                      del archivo de importación, cuantas hojas llenen
                      (por defecto: &quot;...&quot; con un archivo de importación, si no 1)
  --crop-marks        imprimir marcas de corte (por defecto: lo que diga el formulario)
  --stock &quot;FABRICANTE PRODUCTO&quot;  imprimir en ese material de etiquetas del catálogo (lumetta
                      stocks) en lugar del formato de hoja del formulario, en su papel
  --start N           empezar la primera hoja en la etiqueta N (contadas fila por fila); las
                      etiquetas anteriores quedan en blanco, para una hoja ya usada en parte
  --test-sheet        imprimir una hoja de prueba en lugar del formulario: el contorno, el
                      número y el centro de cada etiqueta, para compararla con una hoja
  --offset DX,DY      desplazar todo DX mm a la derecha y DY mm hacia abajo (-20 a 20; por
                      defecto: la calibración de la impresora, ninguno para un PDF)
  --paper TAMAÑO      tamaño del papel (por defecto: el papel del material cuando el
                      formulario o --stock nombra uno, si no Letter para un PDF y el de la
                      impresora en otro caso)
  --yes               imprimir aunque las etiquetas puedan no caber en la página, o un texto
                      nombre un campo del archivo de importación sin estar marcado para
                      importar
  --leave-out-bad-symbols
                      imprimir una etiqueta cuyos datos de código de barras no se pueden
                      codificar sin ese código de barras (por defecto: parar, no imprimir
                      nada y salir con el estado 1)
  --sides CARAS       cómo se imprime un formulario con reverso: one (solo anversos, por
                      defecto), long o short (el anverso de cada hoja y luego su reverso,
                      en espejo para voltearla por el borde largo o corto del papel; la
                      impresora imprime ambas caras), manual (todos los anversos y luego
                      todos los reversos, para una pila volteada a mano; necesita --yes
                      para pasar a los reversos)
</translation>
    </message>
    <message>
        <source>--output needs a file name</source>
        <translation>--output necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>--dpi needs a number from %1 to %2</source>
        <translation>--dpi necesita un número de %1 a %2</translation>
    </message>
    <message>
        <source>--png-colour needs auto, rgb, grey or mono</source>
        <translation>--png-colour necesita auto, rgb, grey o mono</translation>
    </message>
    <message>
        <source>--import needs a file name</source>
        <translation>--import necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>--separator needs &apos;,&apos;, &apos;;&apos; or tab</source>
        <translation>--separator necesita &apos;,&apos;, &apos;;&apos; o tab</translation>
    </message>
    <message>
        <source>unknown separator &quot;%1&quot; (&apos;,&apos;, &apos;;&apos; or tab)</source>
        <translation>separador desconocido «%1» (&apos;,&apos;, &apos;;&apos; o tab)</translation>
    </message>
    <message>
        <source>--sheet needs a sheet&apos;s name or number</source>
        <translation>--sheet necesita el nombre o el número de una hoja</translation>
    </message>
    <message>
        <source>--quantity needs a field number or name</source>
        <translation>--quantity necesita un número o un nombre de campo</translation>
    </message>
    <message>
        <source>--sheets needs a number or &quot;...&quot;</source>
        <translation>--sheets necesita un número o &quot;...&quot;</translation>
    </message>
    <message>
        <source>--sheets %1: at most %2 sheets</source>
        <translation>--sheets %1: %2 hojas como máximo</translation>
    </message>
    <message>
        <source>--paper needs letter, a4, legal or executive</source>
        <translation>--paper necesita letter, a4, legal o executive</translation>
    </message>
    <message>
        <source>unknown paper size &quot;%1&quot; (letter, a4, legal or executive)</source>
        <translation>tamaño de papel desconocido «%1» (letter, a4, legal o executive)</translation>
    </message>
    <message>
        <source>--start needs the number of the first label to print (1 or more)</source>
        <translation>--start necesita el número de la primera etiqueta que imprimir (1 o más)</translation>
    </message>
    <message>
        <source>--offset needs DX,DY in millimetres</source>
        <translation>--offset necesita DX,DY en milímetros</translation>
    </message>
    <message>
        <source>--offset needs DX,DY in millimetres, each between -20 and 20 (not &quot;%1&quot;)</source>
        <translation>--offset necesita DX,DY en milímetros, cada uno entre -20 y 20 (no «%1»)</translation>
    </message>
    <message>
        <source>--stock needs a stock&apos;s vendor and product, as &quot;Avery 5160&quot;</source>
        <translation>--stock necesita el fabricante y el producto de un material, como &quot;Avery 5160&quot;</translation>
    </message>
    <message>
        <source>--printer needs a printer name</source>
        <translation>--printer necesita un nombre de impresora</translation>
    </message>
    <message>
        <source>--sides needs one, long, short or manual</source>
        <translation>--sides necesita one, long, short o manual</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>more than one form file given (%1, %2)</source>
        <translation>se indicó más de un archivo de formulario (%1, %2)</translation>
    </message>
    <message>
        <source>no form file given</source>
        <translation>no se indicó ningún archivo de formulario</translation>
    </message>
    <message>
        <source>--output OUT.pdf (or --printer NAME) is needed</source>
        <translation>se necesita --output SALIDA.pdf (o --printer NOMBRE)</translation>
    </message>
    <message>
        <source>give either --output or --printer, not both</source>
        <translation>indique --output o --printer, no ambos</translation>
    </message>
    <message>
        <source>--sheets ... prints as many sheets as an import file fills: give --import</source>
        <translation>--sheets ... imprime tantas hojas como llene un archivo de importación: indique --import</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>the picture %1 cannot be found or read: the labels print without it</source>
        <translation>la imagen %1 no se encuentra o no se puede leer: las etiquetas se imprimen sin ella</translation>
    </message>
    <message>
        <source>there is no label stock named &quot;%1&quot; (lumetta stocks %1 lists those that match)</source>
        <translation>no hay ningún material de etiquetas llamado «%1» (lumetta stocks %1 lista los que coinciden)</translation>
    </message>
    <message>
        <source>%1 cannot be applied: %2</source>
        <translation>no se puede aplicar %1: %2</translation>
    </message>
    <message>
        <source>--start %1: a sheet holds %2 labels</source>
        <translation>--start %1: una hoja tiene %2 etiquetas</translation>
    </message>
    <message>
        <source>there is no printer named %1</source>
        <translation>no hay ninguna impresora llamada %1</translation>
    </message>
    <message>
        <source>cannot write %1: the folder %2 does not exist</source>
        <translation>no se puede escribir %1: la carpeta %2 no existe</translation>
    </message>
    <message>
        <source>Sheet %1 of %2</source>
        <translation>Hoja %1 de %2</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Hoja %1</translation>
    </message>
    <message>
        <source>nothing was printed: the import file holds no record</source>
        <translation>no se imprimió nada: el archivo de importación no contiene ningún registro</translation>
    </message>
    <message>
        <source>nothing was printed</source>
        <translation>no se imprimió nada</translation>
    </message>
</context>
<context>
    <name>Edit</name>
    <message>
        <source>New Text Object</source>
        <translation>Nuevo objeto de texto</translation>
    </message>
    <message>
        <source>New Bar Code</source>
        <translation>Nuevo código de barras</translation>
    </message>
    <message>
        <source>New PostNet Code</source>
        <translation>Nuevo código PostNet</translation>
    </message>
    <message>
        <source>New Rectangle</source>
        <translation>Nuevo rectángulo</translation>
    </message>
    <message>
        <source>New Oval</source>
        <translation>Nuevo óvalo</translation>
    </message>
    <message>
        <source>New Line</source>
        <translation>Nueva línea</translation>
    </message>
    <message>
        <source>New Rotated Text</source>
        <translation>Nuevo texto girado</translation>
    </message>
    <message>
        <source>New Image</source>
        <translation>Nueva imagen</translation>
    </message>
    <message>
        <source>New Object</source>
        <translation>Nuevo objeto</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Cambiar tamaño</translation>
    </message>
    <message>
        <source>Move Line End</source>
        <translation>Mover extremo de línea</translation>
    </message>
    <message>
        <source>Snap to Grid</source>
        <translation>Ajustar a la cuadrícula</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>Remove Object</source>
        <translation>Quitar objeto</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambio</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Escritura</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Font Style</source>
        <translation>Estilo de fuente</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alineación</translation>
    </message>
    <message>
        <source>Text Colour</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Grosor del borde</translation>
    </message>
    <message>
        <source>Border Style</source>
        <translation>Estilo del borde</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Border Colour</source>
        <translation>Color del borde</translation>
    </message>
    <message>
        <source>Fill Colour</source>
        <translation>Color de relleno</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Grosor de línea</translation>
    </message>
    <message>
        <source>Line Style</source>
        <translation>Estilo de línea</translation>
    </message>
    <message>
        <source>Line Colour</source>
        <translation>Color de línea</translation>
    </message>
    <message>
        <source>Import Image</source>
        <translation>Importar imagen</translation>
    </message>
    <message>
        <source>Load Image</source>
        <translation>Cargar imagen</translation>
    </message>
    <message>
        <source>Rotate Image</source>
        <translation>Girar imagen</translation>
    </message>
    <message>
        <source>Reproportion</source>
        <translation>Restablecer proporciones</translation>
    </message>
    <message>
        <source>Symbology</source>
        <translation>Simbología</translation>
    </message>
    <message>
        <source>Show Text</source>
        <translation>Mostrar texto</translation>
    </message>
    <message>
        <source>Module Size</source>
        <translation>Tamaño de módulo</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Corrección de errores</translation>
    </message>
    <message numerus="yes">
        <source>%1 %n Objects</source>
        <extracomment>An undo step over several objects: %1 the step&apos;s name (&quot;Move&quot;), %n how many objects.</extracomment>
        <translation>
            <numerusform>%1 %n objeto</numerusform>
            <numerusform>%1 %n objetos</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Align Left Edges</source>
        <translation>Alinear bordes izquierdos</translation>
    </message>
    <message>
        <source>Align Centres</source>
        <translation>Alinear centros</translation>
    </message>
    <message>
        <source>Align Right Edges</source>
        <translation>Alinear bordes derechos</translation>
    </message>
    <message>
        <source>Align Top Edges</source>
        <translation>Alinear bordes superiores</translation>
    </message>
    <message>
        <source>Align Middles</source>
        <translation>Alinear en el medio</translation>
    </message>
    <message>
        <source>Align Bottom Edges</source>
        <translation>Alinear bordes inferiores</translation>
    </message>
    <message>
        <source>Distribute Horizontally</source>
        <translation>Distribuir horizontalmente</translation>
    </message>
    <message>
        <source>Distribute Vertically</source>
        <translation>Distribuir verticalmente</translation>
    </message>
    <message>
        <source>Same Width</source>
        <translation>Mismo ancho</translation>
    </message>
    <message>
        <source>Same Height</source>
        <translation>Misma altura</translation>
    </message>
    <message>
        <source>Centre Horizontally</source>
        <translation>Centrar horizontalmente</translation>
    </message>
    <message>
        <source>Centre Vertically</source>
        <translation>Centrar verticalmente</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Traer al frente</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Enviar al fondo</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Traer adelante</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Enviar atrás</translation>
    </message>
    <message>
        <source>Position and Size</source>
        <translation>Posición y tamaño</translation>
    </message>
    <message>
        <source>%1 (Back)</source>
        <extracomment>An undo step&apos;s name (%1) with the side of the card it changed.</extracomment>
        <translation>%1 (reverso)</translation>
    </message>
    <message>
        <source>%1 (Front)</source>
        <extracomment>An undo step&apos;s name (%1) with the side of the card it changed.</extracomment>
        <translation>%1 (anverso)</translation>
    </message>
    <message>
        <source>Format Template</source>
        <translation>Plantilla de formato</translation>
    </message>
    <message>
        <source>Crop Marks</source>
        <translation>Marcas de corte</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Label Stock</source>
        <translation>Material de etiquetas</translation>
    </message>
    <message>
        <source>Rows and Columns</source>
        <translation>Filas y columnas</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Standard Format</source>
        <translation>Formato estándar</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>Form Editor</source>
        <translation>Editor de formularios</translation>
    </message>
    <message>
        <source>%1 in</source>
        <extracomment>A length in inches in the status bar</extracomment>
        <translation>%1 pulg.</translation>
    </message>
    <message>
        <source>%1 objects   %2 × %3</source>
        <translation>%1 objetos   %2 × %3</translation>
    </message>
    <message>
        <source>Welcome to Sorvane Lumetta.</source>
        <translation>Bienvenido a Sorvane Lumetta.</translation>
    </message>
    <message>
        <source>To create a form, first select the format from the Formats menu, then simply pick the &apos;objects&apos; from the Objects menu or tool bar, one at the time.  Objects can be text boxes, images, frames, circles, lines, bar codes, etc.  When the object has been picked, you can drag it to its position, re-size it, and give it special effects, such as fonts, alignment, color, etc.  </source>
        <translation>Para crear un formulario, elija primero el formato en el menú Formatos y después tome simplemente los &apos;objetos&apos; uno a uno del menú Objetos o de la barra de herramientas.  Los objetos pueden ser cuadros de texto, imágenes, marcos, círculos, líneas, códigos de barras, etc.  Una vez elegido el objeto, puede arrastrarlo a su posición, cambiar su tamaño y darle efectos especiales, como fuentes, alineación, color, etc.  </translation>
    </message>
    <message>
        <source>Front</source>
        <extracomment>The side tabs above the canvas: the front and the back of a two-sided form</extracomment>
        <translation>Anverso</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Reverso</translation>
    </message>
    <message>
        <source>The changes have not been saved.  OK to discard?</source>
        <translation>Los cambios no se han guardado.  ¿Aceptar para descartarlos?</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Title of the question before the window closes with unsaved changes</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Position and Size</source>
        <translation>Posición y tamaño</translation>
    </message>
    <message>
        <source> in</source>
        <extracomment>The unit after a length in inches</extracomment>
        <translation> pulg.</translation>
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
        <translation>&amp;Ancho:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>A&amp;lto:</translation>
    </message>
    <message>
        <source>The size of a text follows its caption and font.</source>
        <translation>El tamaño de un texto sigue a su contenido y a su fuente.</translation>
    </message>
    <message>
        <source>First record</source>
        <translation>Primer registro</translation>
    </message>
    <message>
        <source>Previous record</source>
        <translation>Registro anterior</translation>
    </message>
    <message>
        <source>Record (label) shown on the canvas</source>
        <translation>Registro (etiqueta) que se muestra en el área de dibujo</translation>
    </message>
    <message>
        <source>Next record</source>
        <translation>Registro siguiente</translation>
    </message>
    <message>
        <source>Last record</source>
        <translation>Último registro</translation>
    </message>
    <message>
        <source>Import file not found: %1</source>
        <translation>No se encuentra el archivo de importación: %1</translation>
    </message>
    <message>
        <source>No import file chosen (Print Control)</source>
        <translation>No se ha elegido ningún archivo de importación (Control de impresión)</translation>
    </message>
    <message>
        <source>of %1%2</source>
        <extracomment>After the record number: &quot;of 30&quot; records; %2 is &quot;...&quot; while they are still counted</extracomment>
        <translation>de %1%2</translation>
    </message>
    <message>
        <source>label</source>
        <extracomment>After the number of the label shown when the form prints no import file</extracomment>
        <translation>etiqueta</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp *.svg *.svgz);;All files (*)</source>
        <extracomment>A file dialog&apos;s filters, separated by &quot;;;&quot;: the names shown and in brackets the patterns (keep the patterns as they are).</extracomment>
        <translation>Imágenes (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp *.svg *.svgz);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>The changes have not been saved.  OK to discard?</source>
        <translation>Los cambios no se han guardado.  ¿Descartarlos?</translation>
    </message>
    <message>
        <source>New Form</source>
        <translation>Nuevo formulario</translation>
    </message>
    <message>
        <source>File already exists.  OK to overwrite?</source>
        <translation>El archivo ya existe.  ¿Sobrescribirlo?</translation>
    </message>
    <message>
        <source>Forms (*.frm)|*.frm</source>
        <extracomment>A file dialog&apos;s filter: the name shown, then after &apos;|&apos; the pattern (keep it as it is).</extracomment>
        <translation>Formularios (*.frm)|*.frm</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; no longer exists.  It has been removed from the list of recent files.</source>
        <translation>El archivo «%1» ya no existe.  Se ha quitado de la lista de archivos recientes.</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>El archivo %1 no existe.</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 no es un archivo.</translation>
    </message>
    <message>
        <source>%1 is too large to be a form file.</source>
        <translation>%1 es demasiado grande para ser un archivo de formulario.</translation>
    </message>
    <message>
        <source>%1 on the back</source>
        <extracomment>One of the objects a message lists (%1: e.g. &quot;text object 3&quot;) on the back of the card.</extracomment>
        <translation>%1 en el reverso</translation>
    </message>
    <message>
        <source>These images of the form cannot be found or read:

%1</source>
        <translation>Estas imágenes del formulario no se encuentran o no se pueden leer:

%1</translation>
    </message>
    <message>
        <source>image %1</source>
        <translation>imagen %1</translation>
    </message>
    <message>
        <source>object %1</source>
        <translation>objeto %1</translation>
    </message>
    <message>
        <source>bar code %1</source>
        <translation>código de barras %1</translation>
    </message>
    <message>
        <source>POSTNET code %1</source>
        <translation>código POSTNET %1</translation>
    </message>
    <message>
        <source>text object %1</source>
        <translation>objeto de texto %1</translation>
    </message>
    <message>
        <source>symbol %1</source>
        <translation>símbolo %1</translation>
    </message>
    <message>
        <source>rotated text %1</source>
        <translation>texto girado %1</translation>
    </message>
    <message>
        <source>The form was saved, but these objects will not read back from the file as they are: %1.

A line of text that reads as a record marker (such as *TEXT*), a text that starts with an empty line and a line break in a one-line text change when the file is opened again.</source>
        <translation>El formulario se ha guardado, pero estos objetos no se leerán del archivo tal como son: %1.

Una línea de texto que se lee como marca de registro (como *TEXT*), un texto que empieza con una línea vacía y un salto de línea en un texto de una línea cambian cuando se vuelve a abrir el archivo.</translation>
    </message>
    <message>
        <source>Incompatible format.</source>
        <translation>Formato incompatible.</translation>
    </message>
    <message>
        <source>Form Templates (*.fmt)|*.fmt</source>
        <extracomment>A file dialog&apos;s filter: the name shown, then after &apos;|&apos; the pattern (keep it as it is).</extracomment>
        <translation>Plantillas de formulario (*.fmt)|*.fmt</translation>
    </message>
</context>
<context>
    <name>Formats</name>
    <message>
        <source>%1: No such file or directory</source>
        <translation>%1: no existe el archivo o el directorio</translation>
    </message>
    <message>
        <source>%1: Not a regular file</source>
        <translation>%1: no es un archivo normal</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>Sheet Left Margin</source>
        <translation>Margen izquierdo</translation>
    </message>
    <message>
        <source>Sheet Top Margin</source>
        <translation>Margen superior</translation>
    </message>
    <message>
        <source>Form/Label Width</source>
        <translation>Ancho etiqueta</translation>
    </message>
    <message>
        <source>Form/Label Height</source>
        <translation>Alto etiqueta</translation>
    </message>
    <message>
        <source>Number of  Rows</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>Number of Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Column Gap</source>
        <translation>Espacio columnas</translation>
    </message>
    <message>
        <source>Row Gap</source>
        <translation>Espacio filas</translation>
    </message>
    <message>
        <source> Label</source>
        <extracomment>The one label named in the drawing of a sheet (a blank before it).</extracomment>
        <translation> Etiqueta</translation>
    </message>
    <message>
        <source>Format Control</source>
        <translation>Control de formato</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Online &amp;Help</source>
        <translation>Ayuda en &amp;línea</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensiones</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>the group of the units of measure</comment>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pulgadas</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Milímetros</translation>
    </message>
    <message>
        <source>Crop Marks</source>
        <translation>Marcas de corte</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>Ac&amp;eptar</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Missing data</source>
        <translation>Faltan datos</translation>
    </message>
    <message>
        <source>&amp;Business Cards (2&apos;&apos; x 3½&apos;&apos;)</source>
        <translation>&amp;Tarjetas de visita (2&apos;&apos; x 3½&apos;&apos;)</translation>
    </message>
    <message>
        <source>Form Editor (Business Cards 2&apos;&apos; x 3½&apos;&apos;, 2 c, 5 r)</source>
        <translation>Editor de formularios (Tarjetas de visita 2&apos;&apos; x 3½&apos;&apos;, 2 col., 5 fil.)</translation>
    </message>
    <message>
        <source>&amp;Post Cards (3 ½&apos;&apos; x 6&apos;&apos;)</source>
        <translation>&amp;Postales (3 ½&apos;&apos; x 6&apos;&apos;)</translation>
    </message>
    <message>
        <source>Form Editor (Post Cards 3½&apos;&apos; x 6&apos;&apos;, 1 column, 3 r) </source>
        <translation>Editor de formularios (Postales 3½&apos;&apos; x 6&apos;&apos;, 1 columna, 3 fil.) </translation>
    </message>
    <message>
        <source>&amp;Very Small Labels (½&quot; x 1¾&quot;)</source>
        <translation>Etiquetas m&amp;uy pequeñas (½&quot; x 1¾&quot;)</translation>
    </message>
    <message>
        <source>Form Editor (Very Small Labels ½&apos;&apos; x 1¾&apos;&apos;,  4 c, 20 r) </source>
        <translation>Editor de formularios (Etiquetas muy pequeñas ½&apos;&apos; x 1¾&apos;&apos;, 4 col., 20 fil.) </translation>
    </message>
    <message>
        <source>&amp;Small Labels (1&apos;&apos; x 2 5/8&apos;&apos;)</source>
        <translation>Etiquetas pe&amp;queñas (1&apos;&apos; x 2 5/8&apos;&apos;)</translation>
    </message>
    <message>
        <source>Form Editor (Small Labels 1&apos;&apos; x 2 5/8&apos;&apos;,  3 c, 10 r) </source>
        <translation>Editor de formularios (Etiquetas pequeñas 1&apos;&apos; x 2 5/8&apos;&apos;, 3 col., 10 fil.) </translation>
    </message>
    <message>
        <source>&amp;Medium Labels (1 1/3&apos;&apos; x 4&apos;&apos;)</source>
        <translation>Etiquetas &amp;medianas (1 1/3&apos;&apos; x 4&apos;&apos;)</translation>
    </message>
    <message>
        <source>Form Editor (Medium Labels 1 1/3&apos;&apos; x 4&apos;&apos;,  2 c, 7 r) </source>
        <translation>Editor de formularios (Etiquetas medianas 1 1/3&apos;&apos; x 4&apos;&apos;, 2 col., 7 fil.) </translation>
    </message>
    <message>
        <source>&amp;Large Labels (2&apos;&apos; x 4&apos;&apos;)</source>
        <translation>Etiquetas g&amp;randes (2&apos;&apos; x 4&apos;&apos;)</translation>
    </message>
    <message>
        <source>Form Editor (Large Labels 2&apos;&apos; x 4&apos;&apos;,  2 c, 5 r) </source>
        <translation>Editor de formularios (Etiquetas grandes 2&apos;&apos; x 4&apos;&apos;, 2 col., 5 fil.) </translation>
    </message>
    <message>
        <source>&amp;Diskette Face Labels (2&apos;&apos; x 2 2/3&apos;&apos; )</source>
        <translation>Etiquetas de &amp;disquete (2&apos;&apos; x 2 2/3&apos;&apos; )</translation>
    </message>
    <message>
        <source>Form Editor (3.5 &apos;&apos; Diskette, 3 c, 5 r) </source>
        <translation>Editor de formularios (Disquete de 3,5&apos;&apos;, 3 col., 5 fil.) </translation>
    </message>
    <message>
        <source>A&amp;4 (297 mm x 210 mm)</source>
        <translation>A&amp;4 (297 mm x 210 mm)</translation>
    </message>
    <message>
        <source>Form Editor  (A4 Letter Size 297 mm x 210 mm) </source>
        <translation>Editor de formularios (A4, 297 mm x 210 mm) </translation>
    </message>
    <message>
        <source>Le&amp;tter (11&quot; x 8½&quot;)</source>
        <translation>&amp;Letter (11&quot; x 8½&quot;)</translation>
    </message>
    <message>
        <source>Form Editor (Letter Size 11&apos;&apos; x 8½&apos;&apos;)</source>
        <translation>Editor de formularios (Carta 11&apos;&apos; x 8½&apos;&apos;)</translation>
    </message>
    <message>
        <source>Le&amp;gal (14&quot; x 8½&quot;)</source>
        <translation>Le&amp;gal (14&quot; x 8½&quot;)</translation>
    </message>
    <message>
        <source>Form Editor (Legal Letter 14&apos;&apos; x 8½&apos;&apos;)</source>
        <translation>Editor de formularios (Legal 14&apos;&apos; x 8½&apos;&apos;)</translation>
    </message>
    <message>
        <source>&amp;Executive (10½&quot; x 7¼&quot;)</source>
        <translation>&amp;Executive (10½&quot; x 7¼&quot;)</translation>
    </message>
    <message>
        <source>Form Editor (Executive Letter 10½&apos;&apos; x 7¼&apos;&apos;)</source>
        <translation>Editor de formularios (Executive 10½&apos;&apos; x 7¼&apos;&apos;)</translation>
    </message>
</context>
<context>
    <name>Grid</name>
    <message>
        <source>1/2 inch &amp;L</source>
        <translation>1/2 pulgada &amp;L</translation>
    </message>
    <message>
        <source>1/4 inch &amp;M</source>
        <translation>1/4 pulgada &amp;M</translation>
    </message>
    <message>
        <source>1/8 inch &amp;S</source>
        <translation>1/8 pulgada &amp;S</translation>
    </message>
    <message>
        <source>1/16 inch &amp;VS</source>
        <translation>1/16 pulgada &amp;VS</translation>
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
        <translation>Personalizar (pulgadas)</translation>
    </message>
    <message>
        <source>Customize (cm)</source>
        <translation>Personalizar (cm)</translation>
    </message>
    <message>
        <source>&amp;Disabled</source>
        <translation>&amp;Desactivada</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Actualizar</translation>
    </message>
    <message>
        <source>Enter grid size in inches.</source>
        <translation>Introduzca el tamaño de la cuadrícula en pulgadas.</translation>
    </message>
    <message>
        <source>Enter grid size in centimeters.</source>
        <translation>Introduzca el tamaño de la cuadrícula en centímetros.</translation>
    </message>
    <message>
        <source>Grid Size</source>
        <translation>Tamaño de la cuadrícula</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Version %1%2&lt;br&gt;Qt %3 (built with Qt %4)</source>
        <translation>Versión %1%2&lt;br&gt;Qt %3 (compilado con Qt %4)</translation>
    </message>
    <message>
        <source>A card and label maker: design one card or label and print whole sheets of it.</source>
        <translation>Un creador de tarjetas y etiquetas: diseñe una tarjeta o etiqueta e imprima hojas enteras de ella.</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later), with no warranty.</source>
        <translation>Software libre bajo la Licencia Pública General de GNU, versión 3 o posterior (GPL-3.0-or-later), sin ninguna garantía.</translation>
    </message>
    <message>
        <source>Libraries and their licences</source>
        <translation>Bibliotecas y sus licencias</translation>
    </message>
    <message>
        <source>About Sorvane Lumetta</source>
        <translation>Acerca de Sorvane Lumetta</translation>
    </message>
    <message>
        <source>For technical support.....</source>
        <translation>Para la asistencia técnica.....</translation>
    </message>
    <message>
        <source>During the first 90 days after purchase, technical support is available by telephone at %1 and by e-mail at %2.</source>
        <translation>Durante los primeros 90 días tras la compra, la asistencia técnica está disponible por teléfono en el %1 y por correo electrónico en %2.</translation>
    </message>
    <message>
        <source>After that, support for the current version of the program continues by e-mail.</source>
        <translation>Después, la asistencia para la versión actual del programa continúa por correo electrónico.</translation>
    </message>
    <message>
        <source>Requests are normally answered within 24 hours.</source>
        <translation>Las consultas se responden normalmente en 24 horas.</translation>
    </message>
    <message>
        <source>News and upgrade announcements are published on our web page, %1.</source>
        <translation>Las novedades y los anuncios de actualizaciones se publican en nuestra página web, %1.</translation>
    </message>
    <message>
        <source>Technical Support</source>
        <translation>Asistencia técnica</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Application: %1 %2</source>
        <translation>Aplicación: %1 %2</translation>
    </message>
    <message>
        <source>Technical Info</source>
        <translation>Información técnica</translation>
    </message>
    <message>
        <source>libzint (bar codes)</source>
        <translation>libzint (códigos de barras)</translation>
    </message>
    <message>
        <source>Sorvane Lumetta Help</source>
        <translation>Ayuda de Sorvane Lumetta</translation>
    </message>
    <message>
        <source>Help is not available</source>
        <translation>La ayuda no está disponible</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>No se pudo abrir el archivo de ayuda %1.</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>Sorvane Lumetta Help</source>
        <translation>Ayuda de Sorvane Lumetta</translation>
    </message>
    <message>
        <source>The main window</source>
        <translation>La ventana principal</translation>
    </message>
    <message>
        <source>The Form Editor</source>
        <translation>El editor de formularios</translation>
    </message>
    <message>
        <source>The canvas</source>
        <translation>El lienzo</translation>
    </message>
    <message>
        <source>The status bar</source>
        <translation>La barra de estado</translation>
    </message>
    <message>
        <source>The vertical scroll bar</source>
        <translation>La barra de desplazamiento vertical</translation>
    </message>
    <message>
        <source>The horizontal scroll bar</source>
        <translation>La barra de desplazamiento horizontal</translation>
    </message>
    <message>
        <source>The tool bar</source>
        <translation>La barra de herramientas</translation>
    </message>
    <message>
        <source>The instructions panel</source>
        <translation>El panel de instrucciones</translation>
    </message>
    <message>
        <source>The Text Panel</source>
        <translation>El panel de texto</translation>
    </message>
    <message>
        <source>The Rotated Text Panel</source>
        <translation>El panel de texto girado</translation>
    </message>
    <message>
        <source>The Symbol Panel</source>
        <translation>El panel de símbolo</translation>
    </message>
    <message>
        <source>The Graphics Panel</source>
        <translation>El panel de gráficos</translation>
    </message>
    <message>
        <source>The Line Panel</source>
        <translation>El panel de línea</translation>
    </message>
    <message>
        <source>The Shape Panel</source>
        <translation>El panel de forma</translation>
    </message>
    <message>
        <source>The hint line</source>
        <translation>La línea de ayuda</translation>
    </message>
    <message>
        <source>The Form Editor&apos;s menus</source>
        <translation>Los menús del editor de formularios</translation>
    </message>
    <message>
        <source>The Format Control window</source>
        <translation>La ventana Control de formato</translation>
    </message>
    <message>
        <source>The Label Stock window</source>
        <translation>La ventana Material de etiquetas</translation>
    </message>
    <message>
        <source>Preview Data (View menu, Ctrl+M)</source>
        <translation>Vista previa de datos (menú Ver, Ctrl+M)</translation>
    </message>
    <message>
        <source>The Print Control window</source>
        <translation>La ventana Control de impresión</translation>
    </message>
    <message>
        <source>Technical Support</source>
        <translation>Asistencia técnica</translation>
    </message>
    <message>
        <source>Files of the program</source>
        <translation>Los archivos del programa</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>The file does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>It is not a regular file (a device or a pipe).</source>
        <translation>No es un archivo normal (un dispositivo o una tubería).</translation>
    </message>
    <message>
        <source>It is not a regular file (a folder, a device or a pipe).</source>
        <translation>No es un archivo normal (una carpeta, un dispositivo o una tubería).</translation>
    </message>
    <message>
        <source>It is no spreadsheet or address book.</source>
        <translation>No es una hoja de cálculo ni una libreta de direcciones.</translation>
    </message>
    <message>
        <source>No temporary file can be made to read it from.</source>
        <translation>No se puede crear un archivo temporal para leerlo.</translation>
    </message>
    <message>
        <source>No temporary file can be made to read it from: %1</source>
        <translation>No se puede crear un archivo temporal para leerlo: %1</translation>
    </message>
    <message>
        <source>The temporary file it is read into cannot be written.</source>
        <translation>No se puede escribir el archivo temporal en el que se lee.</translation>
    </message>
    <message>
        <source>It is no OpenDocument spreadsheet (it has no content.xml).</source>
        <translation>No es una hoja de cálculo OpenDocument (no tiene content.xml).</translation>
    </message>
    <message>
        <source>It is damaged: a sheet is missing.</source>
        <translation>Está dañado: falta una hoja.</translation>
    </message>
    <message>
        <source>A cell holds more than %1 characters: it is too large to be read.</source>
        <translation>Una celda contiene más de %1 caracteres: es demasiado grande para leerla.</translation>
    </message>
    <message>
        <source>It is a workbook of the old binary Excel format (.xls), which cannot be read: save it as .xlsx or .ods.</source>
        <translation>Es un libro del antiguo formato binario de Excel (.xls), que no se puede leer: guárdelo como .xlsx u .ods.</translation>
    </message>
    <message>
        <source>It has no sheet.</source>
        <translation>No tiene ninguna hoja.</translation>
    </message>
    <message>
        <source>It has no sheet &quot;%1&quot; (its sheets: %2).</source>
        <translation>No tiene ninguna hoja «%1» (sus hojas: %2).</translation>
    </message>
    <message>
        <source>It has more than %1 rows: it is too large to be read.</source>
        <translation>Tiene más de %1 filas: es demasiado grande para leerla.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>It is no Office Open XML workbook (it has no xl/workbook.xml).</source>
        <translation>No es un libro Office Open XML (no tiene xl/workbook.xml).</translation>
    </message>
    <message>
        <source>A shared text holds more than %1 characters: it is too large to be read.</source>
        <translation>Un texto compartido contiene más de %1 caracteres: es demasiado grande para leerlo.</translation>
    </message>
    <message>
        <source>Its table of shared texts is larger than %1 entries or %2 Mi characters: it is too large to be read.</source>
        <translation>Su tabla de textos compartidos supera las %1 entradas o los %2 Mi caracteres: es demasiado grande para leerla.</translation>
    </message>
    <message>
        <source>It is damaged: the sheet &quot;%1&quot; is missing (%2).</source>
        <translation>Está dañado: falta la hoja «%1» (%2).</translation>
    </message>
    <message>
        <source>Its part %1 declares a document type or entities: it is refused before they are read.</source>
        <translation>Su parte %1 declara un tipo de documento o entidades: se rechaza antes de leerlas.</translation>
    </message>
    <message>
        <source>Its part %1 holds a comment or CDATA section, which no spreadsheet writes: it is refused.</source>
        <translation>Su parte %1 contiene un comentario o una sección CDATA, que ninguna hoja de cálculo escribe: se rechaza.</translation>
    </message>
    <message>
        <source>Its part %1 holds a cell or tag of more than %2 MiB: it is too large to be read.</source>
        <translation>Su parte %1 contiene una celda o etiqueta de más de %2 MiB: es demasiado grande para leerla.</translation>
    </message>
    <message>
        <source>Its part %1 declares a document type: it is refused.</source>
        <translation>Su parte %1 declara un tipo de documento: se rechaza.</translation>
    </message>
    <message>
        <source>Its part %1 is damaged (line %2: %3).</source>
        <translation>Su parte %1 está dañada (línea %2: %3).</translation>
    </message>
    <message>
        <source>It is damaged: it is no readable zip archive.</source>
        <translation>Está dañado: no es un archivo zip legible.</translation>
    </message>
    <message>
        <source>It is damaged: its zip directory lists %1 entries.</source>
        <translation>Está dañado: su directorio zip indica %1 entradas.</translation>
    </message>
    <message>
        <source>It is damaged: its zip directory cannot be read.</source>
        <translation>Está dañado: no se puede leer su directorio zip.</translation>
    </message>
    <message>
        <source>The file is not open.</source>
        <translation>El archivo no está abierto.</translation>
    </message>
    <message>
        <source>It is damaged: the part %1 is missing.</source>
        <translation>Está dañado: falta la parte %1.</translation>
    </message>
    <message>
        <source>Its part %1 cannot be read: out of memory.</source>
        <translation>Su parte %1 no se puede leer: memoria insuficiente.</translation>
    </message>
    <message>
        <source>The reading was stopped.</source>
        <translation>La lectura se ha detenido.</translation>
    </message>
    <message>
        <source>It is damaged: the part %1 cannot be read.</source>
        <translation>Está dañado: no se puede leer la parte %1.</translation>
    </message>
    <message>
        <source>It is encrypted (protected by a password).</source>
        <translation>Está cifrado (protegido por una contraseña).</translation>
    </message>
    <message>
        <source>It is packed in a way that cannot be read (method %1).</source>
        <translation>Está comprimido de una forma que no se puede leer (método %1).</translation>
    </message>
    <message>
        <source>It is damaged: the part %1 cannot be unpacked.</source>
        <translation>Está dañado: no se puede descomprimir la parte %1.</translation>
    </message>
    <message>
        <source>It is damaged: the part %1 fails its checksum.</source>
        <translation>Está dañado: la suma de comprobación de la parte %1 no coincide.</translation>
    </message>
    <message>
        <source>It unpacks to more than %1 times its size (the part %2): it is refused as a zip bomb.</source>
        <translation>Se descomprime a más de %1 veces su tamaño (la parte %2): se rechaza como bomba zip.</translation>
    </message>
    <message>
        <source>It unpacks to more than %1 MiB: it is too large to be read.</source>
        <translation>Se descomprime a más de %1 MiB: es demasiado grande para leerlo.</translation>
    </message>
    <message>
        <source>The part %1 is larger than %2 MiB: it is too large to be read.</source>
        <translation>La parte %1 supera los %2 MiB: es demasiado grande para leerla.</translation>
    </message>
    <message>
        <source>Its records come to more than %1 MiB: it is too large to be read.</source>
        <translation>Sus registros superan los %1 MiB: es demasiado grande para leerlo.</translation>
    </message>
</context>
<context>
    <name>LabelStock</name>
    <message>
        <source>Vendor</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposición</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>%1 (as %2)</source>
        <extracomment>A stock&apos;s description (%1) and the product whose sheet it is (%2).</extracomment>
        <translation>%1 (como %2)</translation>
    </message>
    <message>
        <source>Cannot be applied: %1</source>
        <translation>No se puede aplicar: %1</translation>
    </message>
    <message>
        <source>Label Stock</source>
        <translation>Material de etiquetas</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>vendor, product number or description</source>
        <translation>fabricante, número de producto o descripción</translation>
    </message>
    <message>
        <source>S&amp;hape:</source>
        <translation>&amp;Forma:</translation>
    </message>
    <message>
        <source>All shapes</source>
        <translation>Todas las formas</translation>
    </message>
    <message>
        <source>Rectangles</source>
        <translation>Rectángulos</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Redondas</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Ovaladas</translation>
    </message>
    <message>
        <source>CD/DVD</source>
        <translation>CD/DVD</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importar…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>No stock matches &quot;%1&quot;.</source>
        <translation>Ninguna hoja coincide con «%1».</translation>
    </message>
    <message numerus="yes">
        <source>%n labels (%1)</source>
        <extracomment>%n: the labels of a sheet, %1: how they lie on it (&quot;3 across, 10 down&quot;).</extracomment>
        <translation>
            <numerusform>%n etiqueta (%1)</numerusform>
            <numerusform>%n etiquetas (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 across, %2 down</source>
        <translation>%1 en horizontal, %2 en vertical</translation>
    </message>
    <message>
        <source>%1 layouts: %2</source>
        <translation>%1 disposiciones: %2</translation>
    </message>
    <message>
        <source>Paper: %1</source>
        <translation>Papel: %1</translation>
    </message>
    <message>
        <source>The same sheet as %1 %2.</source>
        <translation>La misma hoja que %1 %2.</translation>
    </message>
    <message>
        <source>Cannot be applied: %1.</source>
        <translation>No se puede aplicar: %1.</translation>
    </message>
    <message>
        <source>No label templates were found. Looked in:</source>
        <translation>No se encontró ninguna plantilla de etiquetas. Se buscó en:</translation>
    </message>
    <message>
        <source>Install glabels-data, or import a template file.</source>
        <translation>Instale glabels-data o importe un archivo de plantillas.</translation>
    </message>
    <message>
        <source>%1 of %2 stocks.</source>
        <translation>%1 de %2 hojas.</translation>
    </message>
    <message>
        <source>%1 stocks.</source>
        <translation>%1 hojas.</translation>
    </message>
    <message>
        <source>%1 cannot be applied: %2.</source>
        <translation>%1 no se puede aplicar: %2.</translation>
    </message>
    <message>
        <source>Import Label Templates</source>
        <translation>Importar plantillas de etiquetas</translation>
    </message>
    <message>
        <source>it holds no new label stock</source>
        <translation>no contiene ninguna hoja nueva</translation>
    </message>
    <message>
        <source>No label stock was imported from %1: %2</source>
        <translation>No se importó ninguna hoja de %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n label stocks imported from %1.</source>
        <translation>
            <numerusform>%n hoja importada de %1.</numerusform>
            <numerusform>%n hojas importadas de %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>A copy is kept in %1.</source>
        <translation>Se guarda una copia en %1.</translation>
    </message>
    <message>
        <source>Label Templates (*.xml)|*.xml</source>
        <extracomment>A file dialog&apos;s filter: the name shown, then after &apos;|&apos; the pattern (keep it as it is).</extracomment>
        <translation>Plantillas de etiquetas (*.xml)|*.xml</translation>
    </message>
    <message>
        <source>%1 %2 round</source>
        <translation>%1 %2 redonda</translation>
    </message>
    <message>
        <source>CD/DVD %1 %3, hole %2 %3</source>
        <translation>CD/DVD %1 %3, agujero %2 %3</translation>
    </message>
    <message>
        <source>%1 oval</source>
        <extracomment>An oval label&apos;s size (%1: &quot;2 x 3 in&quot;).</extracomment>
        <translation>%1 ovalada</translation>
    </message>
    <message>
        <source>round, %1 %2</source>
        <translation>redonda, %1 %2</translation>
    </message>
    <message>
        <source>oval, %1</source>
        <translation>ovalada, %1</translation>
    </message>
    <message>
        <source>%1, cut to %2</source>
        <translation>%1, recortada a %2</translation>
    </message>
    <message>
        <source>rounded rectangle, %1</source>
        <translation>rectángulo redondeado, %1</translation>
    </message>
    <message>
        <source>rectangle, %1</source>
        <translation>rectángulo, %1</translation>
    </message>
    <message>
        <source>Form Editor (%1%2 %3, %4 c, %5 r)</source>
        <extracomment>The editor&apos;s caption after a stock is applied: c for columns, r for rows.</extracomment>
        <translation>Editor de formularios (%1%2 %3, %4 col., %5 fil.)</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: no existe el archivo</translation>
    </message>
    <message>
        <source>%1: not a regular file, skipped</source>
        <translation>%1: no es un archivo normal, omitido</translation>
    </message>
    <message>
        <source>%1: larger than %2 MB, skipped</source>
        <translation>%1: más de %2 MB, omitido</translation>
    </message>
    <message>
        <source>%1: declares a document type (entities are not accepted), skipped</source>
        <translation>%1: declara un tipo de documento (no se aceptan entidades), omitido</translation>
    </message>
    <message>
        <source>%1: line %2: %3, skipped</source>
        <translation>%1: línea %2: %3, omitido</translation>
    </message>
    <message>
        <source>%1: an element with more than %2 attributes, skipped</source>
        <translation>%1: un elemento con más de %2 atributos, omitido</translation>
    </message>
    <message>
        <source>%1: %2, skipped</source>
        <translation>%1: %2, omitido</translation>
    </message>
    <message>
        <source>no XML elements</source>
        <translation>ningún elemento XML</translation>
    </message>
    <message>
        <source>%1: not a label template file (root element &lt;%2&gt;), skipped</source>
        <translation>%1: no es un archivo de plantillas de etiquetas (elemento raíz &lt;%2&gt;), omitido</translation>
    </message>
    <message>
        <source>%1: %2 %3: %4, skipped</source>
        <translation>%1: %2 %3: %4, omitido</translation>
    </message>
    <message>
        <source>%1: more than %2 templates in the catalogue; the rest is skipped</source>
        <translation>%1: más de %2 plantillas en el catálogo; se omite el resto</translation>
    </message>
    <message>
        <source>no brand or product number</source>
        <translation>sin marca ni número de producto</translation>
    </message>
    <message>
        <source>its labels (%1) have a shape this program does not know</source>
        <translation>sus etiquetas (%1) tienen una forma que este programa no conoce</translation>
    </message>
    <message>
        <source>impossible label size</source>
        <translation>tamaño de etiqueta imposible</translation>
    </message>
    <message>
        <source>impossible layout</source>
        <translation>disposición imposible</translation>
    </message>
    <message>
        <source>no layout</source>
        <translation>sin disposición</translation>
    </message>
    <message>
        <source>no label</source>
        <translation>sin etiqueta</translation>
    </message>
    <message>
        <source>its layouts hold %1 different labels; one sheet format holds labels of one size and shape</source>
        <translation>sus disposiciones contienen %1 etiquetas distintas; un formato de hoja contiene etiquetas de un solo tamaño y forma</translation>
    </message>
    <message>
        <source>its labels lie in %1 layouts; at most %2 are read</source>
        <translation>sus etiquetas están en %1 disposiciones; se leen como máximo %2</translation>
    </message>
    <message>
        <source>its columns overlap (pitch smaller than the label)</source>
        <translation>sus columnas se solapan (paso menor que la etiqueta)</translation>
    </message>
    <message>
        <source>its rows overlap (pitch smaller than the label)</source>
        <translation>sus filas se solapan (paso menor que la etiqueta)</translation>
    </message>
    <message>
        <source>equivalent of %1 %2, which is not in the catalogue</source>
        <translation>equivalente de %1 %2, que no está en el catálogo</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New/Clear</source>
        <translation>&amp;Nuevo/Borrar</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Guardar &amp;como</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation>D&amp;uplicar</translation>
    </message>
    <message>
        <source>Select All &amp;Objects</source>
        <translation>Seleccionar todos los &amp;objetos</translation>
    </message>
    <message>
        <source>&amp;ASCII Char</source>
        <translation>Carácter &amp;ASCII</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Acercar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>A&amp;lejar</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Tamaño real</translation>
    </message>
    <message>
        <source>&amp;Fit Label</source>
        <translation>A&amp;justar etiqueta</translation>
    </message>
    <message>
        <source>F&amp;ront</source>
        <translation>A&amp;nverso</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Reverso</translation>
    </message>
    <message>
        <source>Preview &amp;Data</source>
        <translation>Vista previa de &amp;datos</translation>
    </message>
    <message>
        <source>For&amp;mats</source>
        <translation>For&amp;matos</translation>
    </message>
    <message>
        <source>&amp;Standard Formats</source>
        <translation>Formatos &amp;estándar</translation>
    </message>
    <message>
        <source>&amp;Private Formats</source>
        <translation>Formatos &amp;privados</translation>
    </message>
    <message>
        <source>&amp;Customize</source>
        <translation>Perso&amp;nalizar</translation>
    </message>
    <message>
        <source>&amp;Label Stock…</source>
        <translation>&amp;Material de etiquetas…</translation>
    </message>
    <message>
        <source>&amp;Objects</source>
        <translation>&amp;Objetos</translation>
    </message>
    <message>
        <source>&amp;Text Object</source>
        <translation>Objeto de &amp;texto</translation>
    </message>
    <message>
        <source>&amp;Rotated Text</source>
        <translation>Texto &amp;girado</translation>
    </message>
    <message>
        <source>&amp;Graphics / Image</source>
        <translation>G&amp;ráfico / Imagen</translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation>&amp;Línea</translation>
    </message>
    <message>
        <source>S&amp;quare or Rectangle</source>
        <translation>&amp;Cuadrado o rectángulo</translation>
    </message>
    <message>
        <source>C&amp;ircle or Oval</source>
        <translation>C&amp;írculo u óvalo</translation>
    </message>
    <message>
        <source>&amp;PostNet Code</source>
        <translation>Código &amp;PostNet</translation>
    </message>
    <message>
        <source>&amp;Bar Code</source>
        <translation>Código de &amp;barras</translation>
    </message>
    <message>
        <source>Other Bar &amp;Codes</source>
        <translation>&amp;Otros códigos de barras</translation>
    </message>
    <message>
        <source>&amp;Remove  Object</source>
        <translation>&amp;Eliminar objeto</translation>
    </message>
    <message>
        <source>Insert &amp;Field…</source>
        <translation>Insertar ca&amp;mpo…</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Cuadrícula</translation>
    </message>
    <message>
        <source>&amp;Locked</source>
        <translation>&amp;Bloqueado</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>Ayuda en &amp;línea</translation>
    </message>
    <message>
        <source>&amp;Technical Support</source>
        <translation>Soporte &amp;técnico</translation>
    </message>
    <message>
        <source>Tech&amp;Info</source>
        <translation>Tech&amp;Info</translation>
    </message>
    <message>
        <source>&amp;About Sorvane Lumetta</source>
        <translation>&amp;Acerca de Sorvane Lumetta</translation>
    </message>
    <message>
        <source>&amp;Left Edges</source>
        <translation>Bordes &amp;izquierdos</translation>
    </message>
    <message>
        <source>&amp;Centres</source>
        <translation>&amp;Centros</translation>
    </message>
    <message>
        <source>&amp;Right Edges</source>
        <translation>Bordes &amp;derechos</translation>
    </message>
    <message>
        <source>&amp;Top Edges</source>
        <translation>Bordes &amp;superiores</translation>
    </message>
    <message>
        <source>&amp;Middles</source>
        <translation>&amp;Medios</translation>
    </message>
    <message>
        <source>&amp;Bottom Edges</source>
        <translation>Bordes i&amp;nferiores</translation>
    </message>
    <message>
        <source>Bring to &amp;Front</source>
        <translation>Traer al &amp;frente</translation>
    </message>
    <message>
        <source>Send to &amp;Back</source>
        <translation>Enviar al f&amp;ondo</translation>
    </message>
    <message>
        <source>Bring F&amp;orward</source>
        <translation>Traer &amp;adelante</translation>
    </message>
    <message>
        <source>Send Back&amp;ward</source>
        <translation>Enviar a&amp;trás</translation>
    </message>
    <message>
        <source>&amp;Align</source>
        <translation>&amp;Alinear</translation>
    </message>
    <message>
        <source>Ord&amp;er</source>
        <translation>Or&amp;den</translation>
    </message>
    <message>
        <source>Distribute &amp;Horizontally</source>
        <translation>Distribuir &amp;horizontalmente</translation>
    </message>
    <message>
        <source>Distribute &amp;Vertically</source>
        <translation>Distribuir &amp;verticalmente</translation>
    </message>
    <message>
        <source>Same &amp;Width</source>
        <translation>Mismo &amp;ancho</translation>
    </message>
    <message>
        <source>Same H&amp;eight</source>
        <translation>Misma a&amp;ltura</translation>
    </message>
    <message>
        <source>Centre on Label Hori&amp;zontally</source>
        <translation>Centrar en la etiqueta hori&amp;zontalmente</translation>
    </message>
    <message>
        <source>Centre on Label Verticall&amp;y</source>
        <translation>Centrar en la etiqueta verticalmen&amp;te</translation>
    </message>
    <message>
        <source>Position and &amp;Size…</source>
        <translation>Po&amp;sición y tamaño…</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>The Edit menu&apos;s Undo with the name of the step it undoes (%1: &quot;Move&quot;, &quot;New Line&quot;, ...)</extracomment>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>The Edit menu&apos;s Redo with the name of the step it redoes (%1: &quot;Move&quot;, &quot;New Line&quot;, ...)</extracomment>
        <translation>&amp;Rehacer %1</translation>
    </message>
    <message>
        <source>D&amp;uplicate</source>
        <translation>D&amp;uplicar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>%1 P&amp;roperties</source>
        <extracomment>Context menu entry that goes to the object&apos;s panel; %1 is the kind of object (Text, Line, ...)</extracomment>
        <translation>P&amp;ropiedades (%1)</translation>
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
        <translation>Texto</translation>
    </message>
    <message>
        <source>Bar Code</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>PostNet Code</source>
        <translation>Código PostNet</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Óvalo</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Rotated Text</source>
        <translation>Texto girado</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>No import file chosen (Print Control, Browse): fields by number</source>
        <translation>No se ha elegido ningún archivo de importación (Control de impresión, Examinar): campos por número</translation>
    </message>
    <message>
        <source>%1 is being read: fields by number</source>
        <translation>%1 se está leyendo: campos por número</translation>
    </message>
    <message>
        <source>%1 cannot be read: fields by number</source>
        <translation>No se puede leer %1: campos por número</translation>
    </message>
    <message>
        <source>Fields of %1</source>
        <translation>Campos de %1</translation>
    </message>
    <message>
        <source>Graphics Panel</source>
        <translation>Panel de gráficos</translation>
    </message>
    <message>
        <source>Graphics File Name</source>
        <translation>Nombre del archivo gráfico</translation>
    </message>
    <message>
        <source>&amp;Import </source>
        <translation>&amp;Importar </translation>
    </message>
    <message>
        <source>Snap-to-&amp;Grid</source>
        <translation>Cua&amp;drícula</translation>
    </message>
    <message>
        <source>Re&amp;proportion</source>
        <translation>&amp;Proporciones</translation>
    </message>
    <message>
        <source>R&amp;otate</source>
        <translation>&amp;Girar</translation>
    </message>
    <message>
        <source>Only raster images (not vector images) can be rotated.</source>
        <translation>Solo se pueden girar imágenes de mapa de bits (no imágenes vectoriales).</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>&amp;OK Import</source>
        <translation>Acep&amp;tar</translation>
    </message>
    <message>
        <source>Enter the starting number.  The incrementing serial number may be a prefix, a suffix or it may be embedded.</source>
        <translation>Introduzca el número inicial.  El número de serie creciente puede ser un prefijo, un sufijo o estar incrustado.</translation>
    </message>
    <message>
        <source>  Leading zeros are retained as digit placeholders.</source>
        <translation>  Los ceros a la izquierda se conservan como marcadores de dígitos.</translation>
    </message>
    <message>
        <source>Examples: 123, AA123, 123XX, AA123XX, AA0001XX.</source>
        <translation>Ejemplos: 123, AA123, 123XX, AA123XX, AA0001XX.</translation>
    </message>
    <message>
        <source>Automatic Numbering</source>
        <translation>Numeración automática</translation>
    </message>
    <message>
        <source>Type the text for the text object. </source>
        <translation>Escriba el texto del objeto de texto. </translation>
    </message>
    <message>
        <source>Press this button for a selection of fonts.</source>
        <translation>Pulse este botón para elegir una fuente.</translation>
    </message>
    <message>
        <source>Press this button for a selection of ASCII characters and symbols.</source>
        <translation>Pulse este botón para elegir caracteres ASCII y símbolos.</translation>
    </message>
    <message>
        <source>Select a property (bold, underline, italic).</source>
        <translation>Elija una propiedad (negrita, subrayado, cursiva).</translation>
    </message>
    <message>
        <source>Press this button for auto-incrementing serial numbers.</source>
        <translation>Pulse este botón para números de serie que aumentan solos.</translation>
    </message>
    <message>
        <source>Select the field from the text import file.</source>
        <translation>Elija el campo del archivo de texto de importación.</translation>
    </message>
    <message>
        <source>Snap-to-Grid</source>
        <translation>Ajustar a la cuadrícula</translation>
    </message>
    <message>
        <source>To select a color, click this box.</source>
        <translation>Para elegir un color, haga clic en este cuadro.</translation>
    </message>
    <message>
        <source>For multi-line text object, select the alignment method.</source>
        <translation>Para un objeto de texto de varias líneas, elija la alineación.</translation>
    </message>
    <message>
        <source>Snap the object UP and LEFT to the nearest grid line.</source>
        <translation>Ajustar el objeto HACIA ARRIBA y a la IZQUIERDA a la línea de cuadrícula más cercana.</translation>
    </message>
    <message>
        <source>Press this button to stretch the line to the next grid line at both ends.</source>
        <translation>Pulse este botón para estirar la línea hasta la siguiente línea de cuadrícula por ambos extremos.</translation>
    </message>
    <message>
        <source>Click this box to select a color.</source>
        <translation>Haga clic en este cuadro para elegir un color.</translation>
    </message>
    <message>
        <source>Select a BORDER color.</source>
        <translation>Elija un color de BORDE.</translation>
    </message>
    <message>
        <source>Select a FILLER color.  Set the Fill Pattern to Solid.</source>
        <translation>Elija un color de RELLENO.  Ponga el patrón de relleno en Sólido.</translation>
    </message>
    <message>
        <source>The text can be rotated 90, 180 and 270 degrees. </source>
        <translation>El texto se puede girar 90, 180 y 270 grados. </translation>
    </message>
    <message>
        <source>Click here to change the graphics file name</source>
        <translation>Haga clic aquí para cambiar el nombre del archivo gráfico</translation>
    </message>
    <message>
        <source>Click this button to re-adjust the image to its proper proportions.</source>
        <translation>Pulse este botón para devolver la imagen a sus proporciones correctas.</translation>
    </message>
    <message>
        <source>Press this button to rotate a raster type image by 90 degrees.</source>
        <translation>Pulse este botón para girar una imagen de mapa de bits 90 grados.</translation>
    </message>
    <message>
        <source>Select the width of the line.</source>
        <translation>Elija el grosor de la línea.</translation>
    </message>
    <message>
        <source>Select the style of the line.</source>
        <translation>Elija el estilo de la línea.</translation>
    </message>
    <message>
        <source>Select the thickness of the border.</source>
        <translation>Elija el grosor del borde.</translation>
    </message>
    <message>
        <source>Select the line style of the border.  This option is available only for thin borders.</source>
        <translation>Elija el estilo de línea del borde.  Esta opción solo está disponible para bordes finos.</translation>
    </message>
    <message>
        <source>Select the fill pattern.  Choose &apos;Solid&apos; for plain color.</source>
        <translation>Elija el patrón de relleno.  Elija &apos;Sólido&apos; para un color liso.</translation>
    </message>
    <message>
        <source>Select the kind of bar code.</source>
        <translation>Elija el tipo de código de barras.</translation>
    </message>
    <message>
        <source>Type the data for the bar code. </source>
        <translation>Escriba los datos del código de barras. </translation>
    </message>
    <message>
        <source>Insert a field of the import file at the cursor, by its name; the text is marked for import.</source>
        <translation>Insertar un campo del archivo de importación en el cursor, por su nombre; el texto queda marcado para importar.</translation>
    </message>
    <message>
        <source>Print the data in plain text under the bars.</source>
        <translation>Imprimir los datos en texto legible bajo las barras.</translation>
    </message>
    <message>
        <source>The width of the narrowest bar, or of one square, in millimetres.</source>
        <translation>El ancho de la barra más estrecha, o de un cuadrado, en milímetros.</translation>
    </message>
    <message>
        <source>QR Code error correction: a higher level reads through more damage; the symbol grows.</source>
        <translation>Corrección de errores del código QR: un nivel más alto soporta más daños; el símbolo crece.</translation>
    </message>
    <message>
        <source>No more objects of this kind can be added to the form.</source>
        <translation>No se pueden añadir más objetos de este tipo al formulario.</translation>
    </message>
    <message>
        <source>Symbol Panel</source>
        <translation>Panel de símbolo</translation>
    </message>
    <message>
        <source>Text Panel</source>
        <translation>Panel de texto</translation>
    </message>
    <message>
        <source>Images (*.bmp;*.png;*.jpg;*.jpeg;*.gif;*.tif;*.tiff;*.webp;*.svg)|*.bmp;*.png;*.jpg;*.jpeg;*.gif;*.tif;*.tiff;*.webp;*.svg|All Files (*.*)|*.*</source>
        <translation>Imágenes (*.bmp;*.png;*.jpg;*.jpeg;*.gif;*.tif;*.tiff;*.webp;*.svg)|*.bmp;*.png;*.jpg;*.jpeg;*.gif;*.tif;*.tiff;*.webp;*.svg|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read as an image.</source>
        <translation>El archivo «%1» no se pudo leer como imagen.</translation>
    </message>
    <message>
        <source>(update screen) The object does not exist.</source>
        <translation>(actualizar pantalla) El objeto no existe.</translation>
    </message>
    <message>
        <source>Select a text, bar code or rotated text first: Insert Field puts a field of the import file into its text.</source>
        <translation>Seleccione primero un texto, un código de barras o un texto girado: Insertar campo pone un campo del archivo de importación en su texto.</translation>
    </message>
    <message>
        <source>Insert Field</source>
        <translation>Insertar campo</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>Ne&amp;grita</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Subrayado</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Cursiva</translation>
    </message>
    <message>
        <source>Rotated Text Panel</source>
        <translation>Panel de texto girado</translation>
    </message>
    <message>
        <source>Text Edit</source>
        <translation>Editar texto</translation>
    </message>
    <message>
        <source>&amp;Fonts</source>
        <translation>&amp;Fuente</translation>
    </message>
    <message>
        <source>&amp;ASCII Char</source>
        <translation>Ca&amp;r. ASCII</translation>
    </message>
    <message>
        <source>&amp;Numbering</source>
        <translation>&amp;Números</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Upside</source>
        <translation>Al revés</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>Co&amp;lor</translation>
    </message>
    <message>
        <source>Symbology</source>
        <translation>Simbología</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Insert Fiel&amp;d…</source>
        <translation>Cam&amp;po…</translation>
    </message>
    <message>
        <source>Show text</source>
        <translation>Mostrar texto</translation>
    </message>
    <message>
        <source>Module size (mm)</source>
        <translation>Módulo (mm)</translation>
    </message>
    <message>
        <source>Error correction</source>
        <translation>Corrección</translation>
    </message>
    <message>
        <source>Line Panel</source>
        <translation>Panel de línea</translation>
    </message>
    <message>
        <source>Shape Panel</source>
        <translation>Panel de forma</translation>
    </message>
    <message>
        <source>Line Width and Style</source>
        <translation>Grosor y estilo</translation>
    </message>
    <message>
        <source>Solid</source>
        <comment>line style</comment>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Dash</source>
        <translation>Guion</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Dash-Dot</source>
        <translation>Guion-punto</translation>
    </message>
    <message>
        <source>Dash-Dot-Dot</source>
        <translation>Guion-2 pts.</translation>
    </message>
    <message>
        <source>Border Width and Style</source>
        <translation>Grosor y estilo del borde</translation>
    </message>
    <message>
        <source>None</source>
        <comment>border style</comment>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Inside</source>
        <comment>border style</comment>
        <translation>Interior</translation>
    </message>
    <message>
        <source>Fill Pattern</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Solid</source>
        <comment>fill pattern</comment>
        <translation>Sólido</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparente</translation>
    </message>
    <message>
        <source>Horizontal Lines</source>
        <translation>Líneas horizontales</translation>
    </message>
    <message>
        <source>Vertical Lines</source>
        <translation>Líneas verticales</translation>
    </message>
    <message>
        <source>Upward Diagonal</source>
        <translation>Diagonal ascendente</translation>
    </message>
    <message>
        <source>Downward Diagonal</source>
        <translation>Diagonal descendente</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Cruz</translation>
    </message>
    <message>
        <source>Diagonal Cross</source>
        <translation>Cruz diagonal</translation>
    </message>
    <message>
        <source>&amp;Border Color</source>
        <translation>Color del &amp;borde</translation>
    </message>
    <message>
        <source>&amp;Fill Color</source>
        <translation>Color de &amp;relleno</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alineación</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izq.</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Der.</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Select only one field.</source>
        <translation>Elija un solo campo.</translation>
    </message>
    <message>
        <source>Rotated Tx</source>
        <extracomment>Tool tip of the rotated text tool, short for &quot;Rotated Text&quot;</extracomment>
        <translation>Texto gir.</translation>
    </message>
    <message>
        <source>Box</source>
        <extracomment>Tool tip of the rectangle tool</extracomment>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Circle/Oval</source>
        <translation>Círculo/óvalo</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>POSTNET</source>
        <translation>POSTNET</translation>
    </message>
    <message>
        <source>Other Bar Codes</source>
        <translation>Otros códigos de barras</translation>
    </message>
</context>
<context>
    <name>Preview</name>
    <message>
        <source>Print Preview - %1</source>
        <translation>Vista previa de impresión - %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a tool tip and its key</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>First sheet</source>
        <translation>Primera hoja</translation>
    </message>
    <message>
        <source>Previous sheet</source>
        <translation>Hoja anterior</translation>
    </message>
    <message>
        <source>Sheet to show</source>
        <translation>Hoja que mostrar</translation>
    </message>
    <message>
        <source>Next sheet</source>
        <translation>Hoja siguiente</translation>
    </message>
    <message>
        <source>Last sheet</source>
        <translation>Última hoja</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>The whole sheet in the window</source>
        <translation>La hoja entera en la ventana</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>No se puede leer el archivo.</translation>
    </message>
    <message>
        <source>Sheet %1 (counting the sheets...)</source>
        <translation>Hoja %1 (contando las hojas...)</translation>
    </message>
    <message>
        <source>Sheet %1 of %2</source>
        <translation>Hoja %1 de %2</translation>
    </message>
    <message>
        <source>%1, back</source>
        <translation>%1, reverso</translation>
    </message>
    <message>
        <source>%1, front</source>
        <translation>%1, anverso</translation>
    </message>
    <message>
        <source>%1 (not drawn: a bar code on it cannot be encoded)</source>
        <translation>%1 (no dibujada: un código de barras no se puede codificar)</translation>
    </message>
    <message>
        <source>%1 (the import file cannot be read again: %2)</source>
        <translation>%1 (no se puede volver a leer el archivo de importación: %2)</translation>
    </message>
    <message>
        <source>Click the first free label of the sheet</source>
        <translation>Haga clic en la primera etiqueta libre de la hoja</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>Not printed (give --yes to print anyway).</source>
        <translation>No impreso (indique --yes para imprimir de todos modos).</translation>
    </message>
    <message>
        <source>There is no default printer.</source>
        <translation>No hay ninguna impresora predeterminada.</translation>
    </message>
    <message>
        <source>There is no printer named %1.</source>
        <translation>No hay ninguna impresora llamada %1.</translation>
    </message>
    <message>
        <source>The printer %1 does not accept jobs.</source>
        <translation>La impresora %1 no acepta trabajos.</translation>
    </message>
    <message>
        <source>The printer %1 has stopped.</source>
        <translation>La impresora %1 está detenida.</translation>
    </message>
    <message>
        <source>The print system does not answer.</source>
        <translation>El sistema de impresión no responde.</translation>
    </message>
    <message>
        <source>The printer %1 does not answer.</source>
        <translation>La impresora %1 no responde.</translation>
    </message>
    <message>
        <source>the print system refused the job</source>
        <translation>el sistema de impresión rechazó el trabajo</translation>
    </message>
    <message>
        <source>%1 holds %2 but is not marked for import: print it as typed?</source>
        <extracomment>Text 3 holds [Name] but is not marked for import: print it as typed?</extracomment>
        <translation>%1 contiene %2 pero no está marcado para importar: ¿imprimirlo tal como está escrito?</translation>
    </message>
    <message>
        <source>%1 holds %2 but is not marked for import, and 1 more caption like it: print them as typed?</source>
        <translation>%1 contiene %2 pero no está marcado para importar, y otro texto igual: ¿imprimirlos tal como están escritos?</translation>
    </message>
    <message>
        <source>%1 holds %2 but is not marked for import, and %3 more captions like it: print them as typed?</source>
        <translation>%1 contiene %2 pero no está marcado para importar, y %3 textos más igual: ¿imprimirlos tal como están escritos?</translation>
    </message>
    <message>
        <source>the output %1 would overwrite the input file %2</source>
        <translation>la salida %1 sobrescribiría el archivo de entrada %2</translation>
    </message>
    <message>
        <source>The painter is not active.</source>
        <translation>El dibujante no está activo.</translation>
    </message>
    <message>
        <source>Cannot write the PDF file %1. %2</source>
        <translation>No se puede escribir el archivo PDF %1. %2</translation>
    </message>
    <message>
        <source>Cannot write the PDF file %1.</source>
        <translation>No se puede escribir el archivo PDF %1.</translation>
    </message>
    <message>
        <source>Cannot write the PDF file %1. %2.</source>
        <translation>No se puede escribir el archivo PDF %1. %2.</translation>
    </message>
    <message>
        <source>Warning! This printer does not print on both sides: each back page will come on a sheet of its own. To print the backs on the fronts&apos; sheets, choose &quot;Two, turn the stack by hand&quot;.  OK to proceed?</source>
        <translation>¡Atención! Esta impresora no imprime a doble cara: cada reverso saldrá en una hoja aparte. Para imprimir los reversos en las hojas de los anversos, elija «Dos, voltear la pila a mano».  ¿Continuar?</translation>
    </message>
    <message>
        <source>Turn the printed sheets over and put them back in the tray, then press OK</source>
        <translation>Dé la vuelta a las hojas impresas y vuelva a ponerlas en la bandeja; luego pulse Aceptar</translation>
    </message>
    <message>
        <source>1 sheet</source>
        <translation>1 hoja</translation>
    </message>
    <message>
        <source>%1 sheets</source>
        <translation>%1 hojas</translation>
    </message>
    <message>
        <source>1 label cut at its edges</source>
        <translation>1 etiqueta recortada en sus bordes</translation>
    </message>
    <message>
        <source>%1 labels cut at their edges</source>
        <translation>%1 etiquetas recortadas en sus bordes</translation>
    </message>
    <message>
        <source>Stopped after sheet %1</source>
        <translation>Detenido tras la hoja %1</translation>
    </message>
    <message>
        <source>Stopped after sheet %1 (%2)</source>
        <translation>Detenido tras la hoja %1 (%2)</translation>
    </message>
    <message>
        <source>1 label</source>
        <translation>1 etiqueta</translation>
    </message>
    <message>
        <source>%1 labels</source>
        <translation>%1 etiquetas</translation>
    </message>
    <message>
        <source>%1, 1 cut at its edges</source>
        <translation>%1, 1 recortada en sus bordes</translation>
    </message>
    <message>
        <source>%1, %2 cut at their edges</source>
        <translation>%1, %2 recortadas en sus bordes</translation>
    </message>
    <message>
        <source>Printed %1 (%2) to %3</source>
        <extracomment>Printed 3 sheets (90 labels) to /home/me/labels.pdf</extracomment>
        <translation>Impreso en %3: %1 (%2)</translation>
    </message>
    <message>
        <source>Sent %1 to printer %2</source>
        <extracomment>Sent 3 sheets to printer NAME</extracomment>
        <translation>Enviado a la impresora %2: %1</translation>
    </message>
    <message>
        <source>Sent %1 to printer %2 (%3)</source>
        <translation>Enviado a la impresora %2: %1 (%3)</translation>
    </message>
    <message>
        <source>Nothing was printed</source>
        <translation>No se imprimió nada</translation>
    </message>
    <message>
        <source>Printing failed</source>
        <translation>La impresión falló</translation>
    </message>
    <message>
        <source>Stopped after sheet %1: a bar code could not be encoded</source>
        <translation>Detenido tras la hoja %1: no se pudo codificar un código de barras</translation>
    </message>
    <message>
        <source>Nothing was printed: a bar code could not be encoded</source>
        <translation>No se imprimió nada: no se pudo codificar un código de barras</translation>
    </message>
    <message>
        <source>1 label had drawing past its edge; it was cut there</source>
        <translation>1 etiqueta tenía dibujo más allá de su borde; se recortó allí</translation>
    </message>
    <message>
        <source>%1 labels had drawing past their edges; it was cut there</source>
        <translation>%1 etiquetas tenían dibujo más allá de sus bordes; se recortó allí</translation>
    </message>
    <message>
        <source>1 record of the import file was not printed: the job ends after %1 sheets.</source>
        <translation>1 registro del archivo de importación no se imprimió: el trabajo termina tras %1 hojas.</translation>
    </message>
    <message>
        <source>%1 records of the import file were not printed: the job ends after %2 sheets.</source>
        <translation>%1 registros del archivo de importación no se imprimieron: el trabajo termina tras %2 hojas.</translation>
    </message>
    <message>
        <source>Warning! The labels have no width or no height: nothing on them will show.  OK to proceed?</source>
        <translation>¡Atención! Las etiquetas no tienen anchura o altura: no se verá nada en ellas.  ¿Continuar?</translation>
    </message>
    <message>
        <source>Enter number of sheets to be printed</source>
        <translation>Escriba el número de hojas que imprimir</translation>
    </message>
    <message>
        <source>Please specify file name for imported text.</source>
        <translation>Indique el nombre del archivo del texto importado.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>There is an import file, but no import fields are specified&apos;</source>
        <translation>Hay un archivo de importación, pero no se ha indicado ningún campo de importación</translation>
    </message>
    <message>
        <source>The import file %1 cannot be read. %2</source>
        <translation>No se puede leer el archivo de importación %1. %2</translation>
    </message>
    <message>
        <source>%1 import file not found</source>
        <translation>No se encontró el archivo de importación %1</translation>
    </message>
    <message>
        <source>Warning! Labels may not fit on page (vertical).  OK to proceed?</source>
        <translation>¡Atención! Puede que las etiquetas no quepan en la página (vertical).  ¿Continuar?</translation>
    </message>
    <message>
        <source>Warning! Labels may not fit on page (horizontal).  OK to proceed?</source>
        <translation>¡Atención! Puede que las etiquetas no quepan en la página (horizontal).  ¿Continuar?</translation>
    </message>
    <message>
        <source>1 label was printed without a bar code whose data could not be encoded.</source>
        <translation>1 etiqueta se imprimió sin un código de barras cuyos datos no se pudieron codificar.</translation>
    </message>
    <message>
        <source>%1 labels were printed without a bar code whose data could not be encoded.</source>
        <translation>%1 etiquetas se imprimieron sin un código de barras cuyos datos no se pudieron codificar.</translation>
    </message>
    <message>
        <source>Calibration page: the back of the sheet</source>
        <translation>Página de calibración: el reverso de la hoja</translation>
    </message>
    <message>
        <source>Calibration page</source>
        <translation>Página de calibración</translation>
    </message>
    <message>
        <source>Each cross lies 25.4 mm (1 inch) from the two nearest edges of the paper, and the rulers count millimetres from its left and top edges. Measure where the crosses lie.</source>
        <translation>Cada cruz está a 25,4 mm (1 pulgada) de los dos bordes más cercanos del papel, y las reglas cuentan milímetros desde sus bordes izquierdo y superior. Mida dónde están las cruces.</translation>
    </message>
    <message>
        <source>Then, in Calibrate, enter how far the print must move to put them there, in mm: right and down are positive. A cross 26.4 mm from the left edge needs -1.</source>
        <translation>Luego, en Calibrar, escriba cuánto debe moverse la impresión para ponerlas allí, en mm: la derecha y abajo son positivos. Una cruz a 26,4 mm del borde izquierdo necesita -1.</translation>
    </message>
    <message>
        <source>bar code</source>
        <translation>código de barras</translation>
    </message>
    <message>
        <source>Label %1 of sheet %2 (record %3)</source>
        <translation>Etiqueta %1 de la hoja %2 (registro %3)</translation>
    </message>
    <message>
        <source>Label %1 of sheet %2</source>
        <translation>Etiqueta %1 de la hoja %2</translation>
    </message>
    <message>
        <source>%1: the %2 data &quot;%3&quot; cannot be encoded. %4</source>
        <translation>%1: los datos %2 «%3» no se pueden codificar. %4</translation>
    </message>
    <message>
        <source>A sheet of %1 x %2 pixels (%3 dpi) is more than a PNG sheet may have (%4 megapixels)</source>
        <translation>Una hoja de %1 x %2 píxeles (%3 ppp) supera lo que puede tener una hoja PNG (%4 megapíxeles)</translation>
    </message>
    <message>
        <source>%1: print it at %2 dpi or less.</source>
        <translation>%1: imprímala a %2 ppp o menos.</translation>
    </message>
    <message>
        <source>%1: print it to a PDF file.</source>
        <translation>%1: imprímala en un archivo PDF.</translation>
    </message>
    <message>
        <source>Sheet %1 would make an SVG file of more than %2 MB: print it to a PDF or PNG file.</source>
        <translation>La hoja %1 daría un archivo SVG de más de %2 MB: imprímala en un archivo PDF o PNG.</translation>
    </message>
    <message>
        <source>There is not enough memory for a sheet of %1 x %2 pixels.</source>
        <translation>No hay memoria suficiente para una hoja de %1 x %2 píxeles.</translation>
    </message>
    <message>
        <source>Cannot write the image file %1.</source>
        <translation>No se puede escribir el archivo de imagen %1.</translation>
    </message>
    <message>
        <source>Cannot draw the label.</source>
        <translation>No se puede dibujar la etiqueta.</translation>
    </message>
    <message>
        <source>The printer %1 cannot be opened.</source>
        <translation>No se puede abrir la impresora %1.</translation>
    </message>
    <message>
        <source>The printer %1 did not take the document.</source>
        <translation>La impresora %1 no aceptó el documento.</translation>
    </message>
    <message>
        <source>The printer %1 did not take the job: %2</source>
        <translation>La impresora %1 no aceptó el trabajo: %2</translation>
    </message>
    <message>
        <source>The printer %1 has stopped: the job waits in its queue.</source>
        <translation>La impresora %1 está detenida: el trabajo espera en su cola.</translation>
    </message>
    <message>
        <source>The recording device refuses to open.</source>
        <translation>El dispositivo de grabación se niega a abrirse.</translation>
    </message>
    <message>
        <source>Record %1 asks for %2 copies: a quantity must be a number up to %3 (0, an empty field or one that is not a number prints the record once).</source>
        <translation>El registro %1 pide %2 copias: una cantidad debe ser un número hasta %3 (0, un campo vacío o uno que no es un número imprime el registro una vez).</translation>
    </message>
    <message>
        <source>The import file has no field &quot;%1&quot; for the number of copies.</source>
        <translation>El archivo de importación no tiene ningún campo «%1» para el número de copias.</translation>
    </message>
    <message>
        <source>Cannot write the image file %1. %2</source>
        <translation>No se puede escribir el archivo de imagen %1. %2</translation>
    </message>
    <message>
        <source>Cannot write the image file %1. %2.</source>
        <translation>No se puede escribir el archivo de imagen %1. %2.</translation>
    </message>
    <message>
        <source>Unknown bar code symbology</source>
        <translation>Simbología de código de barras desconocida</translation>
    </message>
    <message>
        <source>Input too long (%1 bytes at most)</source>
        <translation>Entrada demasiado larga (%1 bytes como máximo)</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>The data cannot be encoded</source>
        <translation>Los datos no se pueden codificar</translation>
    </message>
    <message>
        <source>Now printing</source>
        <translation>Imprimiendo</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Hoja %1</translation>
    </message>
    <message>
        <source>Label %1</source>
        <translation>Etiqueta %1</translation>
    </message>
    <message>
        <source>Paper stock:</source>
        <translation>Hoja:</translation>
    </message>
    <message>
        <source>Columns: %1</source>
        <extracomment>The status box&apos;s second line, above &quot;Rows: %1&quot;</extracomment>
        <translation>Columnas: %1</translation>
    </message>
    <message>
        <source>Rows:      %1</source>
        <extracomment>The status box&apos;s third line: spaces line the number up with the columns&apos; above</extracomment>
        <translation>Filas:       %1</translation>
    </message>
    <message>
        <source>Leave out the bar codes that cannot be encoded and go on printing?</source>
        <translation>¿Omitir los códigos de barras que no se pueden codificar y seguir imprimiendo?</translation>
    </message>
    <message>
        <source>%1 (give it with --sheets)</source>
        <extracomment>The job&apos;s question for the number of sheets, which the command line cannot ask</extracomment>
        <translation>%1 (indíquelo con --sheets)</translation>
    </message>
</context>
<context>
    <name>PrintControl</name>
    <message>
        <source>Reading the import file...</source>
        <translation>Leyendo el archivo de importación...</translation>
    </message>
    <message>
        <source>The import file cannot be read: %1</source>
        <translation>No se puede leer el archivo de importación: %1</translation>
    </message>
    <message>
        <source>PDF file</source>
        <extracomment>The PDF output among the printers</extracomment>
        <translation>Archivo PDF</translation>
    </message>
    <message>
        <source>Print Control</source>
        <translation>Control de impresión</translation>
    </message>
    <message>
        <source>Text Import File Name</source>
        <translation>Nombre del archivo de importación</translation>
    </message>
    <message>
        <source>Click to choose the text import file</source>
        <translation>Haga clic para elegir el archivo de importación</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>&amp;Elegir</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>&amp;Vista previa</translation>
    </message>
    <message>
        <source>Number of Sheets</source>
        <translation>Número de hojas</translation>
    </message>
    <message>
        <source>&amp;Crop Marks</source>
        <translation>&amp;Líneas de corte</translation>
    </message>
    <message>
        <source>First record holds field &amp;names</source>
        <translation>Registro 1: &amp;nombres de campo</translation>
    </message>
    <message>
        <source>Cop&amp;ies from field</source>
        <translation>Copia&amp;s según campo</translation>
    </message>
    <message>
        <source>Print each record on as many labels as this field says</source>
        <translation>Imprimir cada registro en tantas etiquetas como diga este campo</translation>
    </message>
    <message>
        <source>Sh&amp;eet</source>
        <translation>&amp;Hoja</translation>
    </message>
    <message>
        <source>The sheet of the spreadsheet whose rows are the records</source>
        <translation>La hoja de la hoja de cálculo cuyas filas son los registros</translation>
    </message>
    <message>
        <source>Start at &amp;label</source>
        <translation>Eti&amp;queta inicial</translation>
    </message>
    <message>
        <source>The first free label of the first sheet, counted row by row</source>
        <translation>La primera etiqueta libre de la primera hoja, contada fila por fila</translation>
    </message>
    <message>
        <source>Si&amp;des:</source>
        <translation>Ca&amp;ras:</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Una</translation>
    </message>
    <message>
        <source>Two, long edge</source>
        <translation>Dos, borde largo</translation>
    </message>
    <message>
        <source>Two, short edge</source>
        <translation>Dos, borde corto</translation>
    </message>
    <message>
        <source>Two, turn the stack by hand</source>
        <translation>Dos, voltear la pila a mano</translation>
    </message>
    <message>
        <source>How a form with a back design prints its backs</source>
        <translation>Cómo imprime sus reversos un formulario con reverso</translation>
    </message>
    <message>
        <source>&amp;Test Sheet</source>
        <translation>Hoja de &amp;prueba</translation>
    </message>
    <message>
        <source>C&amp;alibrate…</source>
        <translation>Cali&amp;brar…</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Printer Set&amp;up</source>
        <translation>Config&amp;urar impresora</translation>
    </message>
    <message>
        <source>&amp;STOP</source>
        <translation>&amp;DETENER</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Stop Print</source>
        <translation>&amp;Detener impresión</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Online &amp;Help</source>
        <translation>Ayuda en &amp;línea</translation>
    </message>
    <message>
        <source>Printer: %1</source>
        <translation>Impresora: %1</translation>
    </message>
    <message>
        <source>Printed the test sheet to %1</source>
        <translation>Hoja de prueba impresa en %1</translation>
    </message>
    <message>
        <source>Sent the test sheet to printer %1</source>
        <translation>Hoja de prueba enviada a la impresora %1</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>Printed the calibration page to %1</source>
        <translation>Página de calibración impresa en %1</translation>
    </message>
    <message>
        <source>Print to PDF File</source>
        <translation>Imprimir en archivo PDF</translation>
    </message>
    <message>
        <source>PDF File</source>
        <translation>Archivo PDF</translation>
    </message>
    <message>
        <source>PNG images</source>
        <translation>Imágenes PNG</translation>
    </message>
    <message>
        <source>SVG files</source>
        <translation>Archivos SVG</translation>
    </message>
    <message>
        <source>File already exists.  OK to overwrite?</source>
        <translation>El archivo ya existe.  ¿Sobrescribirlo?</translation>
    </message>
    <message>
        <source>%1; 1 record left unprinted</source>
        <translation>%1; 1 registro sin imprimir</translation>
    </message>
    <message>
        <source>%1; %2 records left unprinted</source>
        <translation>%1; %2 registros sin imprimir</translation>
    </message>
    <message>
        <source>The import file holds no records: nothing was printed.</source>
        <translation>El archivo de importación no contiene registros: no se imprimió nada.</translation>
    </message>
    <message>
        <source>Import files</source>
        <translation>Archivos de importación</translation>
    </message>
    <message>
        <source>Text Import File</source>
        <translation>Archivo de texto de importación</translation>
    </message>
    <message>
        <source>Comma-separated values</source>
        <translation>Valores separados por comas</translation>
    </message>
    <message>
        <source>Spreadsheets</source>
        <translation>Hojas de cálculo</translation>
    </message>
    <message>
        <source>Address books</source>
        <translation>Libretas de direcciones</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>Number of copies must be set in Print Control window.</source>
        <translation>El número de copias debe fijarse en la ventana Control de impresión.</translation>
    </message>
    <message>
        <source>A PDF file is never shifted. To calibrate a printer, choose it in Printer Setup and print its calibration page.</source>
        <translation>Un archivo PDF nunca se desplaza. Para calibrar una impresora, elíjala en Configurar impresora e imprima su página de calibración.</translation>
    </message>
    <message>
        <source>Print the calibration page to a PDF file all the same?</source>
        <translation>¿Imprimir de todos modos la página de calibración en un archivo PDF?</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <comment>button</comment>
        <translation>&amp;Vista</translation>
    </message>
    <message>
        <source>Printer Set&amp;up</source>
        <comment>button</comment>
        <translation>Con&amp;figurar…</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>it is not a folder</source>
        <translation>no es una carpeta</translation>
    </message>
    <message>
        <source>the folder belongs to someone else</source>
        <translation>la carpeta pertenece a otra persona</translation>
    </message>
    <message>
        <source>Restore the unsaved changes to %1 from %2?</source>
        <translation>¿Restaurar los cambios sin guardar de %1 del %2?</translation>
    </message>
    <message>
        <source>Restore the unsaved new form (never saved) from %1?</source>
        <translation>¿Restaurar el formulario nuevo (nunca guardado) del %1?</translation>
    </message>
    <message>
        <source>Unsaved Form</source>
        <translation>Formulario sin guardar</translation>
    </message>
    <message>
        <source>The unsaved form from %1 cannot be restored: %2
It has been kept as %3.</source>
        <translation>El formulario sin guardar del %1 no se puede restaurar: %2
Se ha conservado como %3.</translation>
    </message>
    <message>
        <source>Unsaved changes cannot be kept safe in %1: %2
Save the form to keep them.</source>
        <translation>Los cambios sin guardar no se pueden poner a salvo en %1: %2
Guarde el formulario para conservarlos.</translation>
    </message>
</context>
</TS>
