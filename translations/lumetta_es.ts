<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <source>&amp;Front</source>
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
        <source>Bring &amp;Forward</source>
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
        <source>O&amp;rder</source>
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
        <source>%1 &amp;Properties</source>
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
        <translation>Cuadríc&amp;ula</translation>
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
        <translation>&amp;Negrita</translation>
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
        <translation>&amp;Fuentes</translation>
    </message>
    <message>
        <source>&amp;ASCII Char</source>
        <translation>Car. &amp;ASCII</translation>
    </message>
    <message>
        <source>&amp;Numbering</source>
        <translation>Númer&amp;os</translation>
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
        <translation>Ca&amp;mpo…</translation>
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
        <translation>Derecha</translation>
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
    <name>Print</name>
    <message>
        <source>Not printed (give --yes to print anyway).</source>
        <translation>No impreso (indique --yes para imprimir de todos modos).</translation>
    </message>
    <message>
        <source> (give it with --sheets)</source>
        <translation> (indíquelo con --sheets)</translation>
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
</context>
</TS>
