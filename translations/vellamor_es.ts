<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>BookmarkExchange</name>
    <message>
        <source>a quoted field is not closed</source>
        <translation>un campo entre comillas no está cerrado</translation>
    </message>
    <message>
        <source>%1 fields where %2 belong</source>
        <translation>%1 campos donde corresponden %2</translation>
    </message>
    <message>
        <source>no book is named &quot;%1&quot;</source>
        <translation>ningún libro se llama «%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a chapter</source>
        <translation>«%1» no es un capítulo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a verse or a range of verses</source>
        <translation>«%1» no es un versículo ni un intervalo de versículos</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a version code</source>
        <translation>«%1» no es un código de versión</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a highlight colour</source>
        <translation>«%1» no es un color de resaltado</translation>
    </message>
    <message>
        <source>neither a version nor a colour</source>
        <translation>no tiene ni versión ni color</translation>
    </message>
    <message>
        <source>a note needs a version</source>
        <translation>una nota necesita una versión</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date</source>
        <translation>«%1» no es una fecha</translation>
    </message>
    <message>
        <source>not a bookmarks file, whose first line is &quot;%1&quot;</source>
        <translation>no es un archivo de marcadores, cuya primera línea es «%1»</translation>
    </message>
</context>
<context>
    <name>BookmarkKeeper</name>
    <message>
        <source>The bookmarks file %1 is damaged. It was kept as %2, and the bookmarks begin anew.</source>
        <translation>El archivo de marcadores %1 está dañado. Se ha conservado como %2 y los marcadores empiezan de nuevo.</translation>
    </message>
    <message>
        <source>The bookmarks cannot be opened from %1: %2</source>
        <translation>No se pueden abrir los marcadores de %1: %2</translation>
    </message>
    <message>
        <source>Add Bookmark</source>
        <translation>Añadir marcador</translation>
    </message>
    <message>
        <source>Edit Note</source>
        <translation>Editar nota</translation>
    </message>
    <message>
        <source>Bookmark Files (*.csv);;All Files (*)</source>
        <translation>Archivos de marcadores (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Export Bookmarks</source>
        <translation>Exportar marcadores</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Import Bookmarks</source>
        <translation>Importar marcadores</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>the bookmark is there already</source>
        <translation>el marcador ya existe</translation>
    </message>
    <message>
        <source>the verse is highlighted already</source>
        <translation>el versículo ya está resaltado</translation>
    </message>
    <message>
        <source>Imported %1 bookmarks and %2 highlighted verses from %3.</source>
        <translation>Se importaron %1 marcadores y %2 versículos resaltados de %3.</translation>
    </message>
    <message>
        <source>

Left out:</source>
        <translation>

Líneas omitidas:</translation>
    </message>
    <message>
        <source>
line %1: %2</source>
        <translation>
línea %1: %2</translation>
    </message>
</context>
<context>
    <name>BookmarkListModel</name>
    <message>
        <source>Reference</source>
        <translation>Referencia</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
</context>
<context>
    <name>BookmarkStore</name>
    <message>
        <source>%1 is damaged and cannot be moved aside to %2</source>
        <translation>%1 está dañado y no se puede apartar como %2</translation>
    </message>
    <message>
        <source>The bookmarks file %1 is not open</source>
        <translation>El archivo de marcadores %1 no está abierto</translation>
    </message>
</context>
<context>
    <name>BuilderOutput</name>
    <message>
        <source>%1 verses had no place in the King James versification.</source>
        <translation>%1 versículos no tenían lugar en la versificación de la King James.</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>%1 más</translation>
    </message>
    <message>
        <source>Joined to the verse before them: %1.</source>
        <translation>Unidos al versículo anterior: %1.</translation>
    </message>
    <message>
        <source>Left out, in books the King James Version lacks: %1.</source>
        <translation>Omitidos, en libros que la versión King James no tiene: %1.</translation>
    </message>
</context>
<context>
    <name>ChapterOutput</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Save Chapter As</source>
        <translation>Guardar capítulo como</translation>
    </message>
    <message>
        <source>Rich Text Files (*.RTF);;Text Files (*.TXT)</source>
        <translation>Archivos de texto enriquecido (*.RTF);;Archivos de texto (*.TXT)</translation>
    </message>
</context>
<context>
    <name>ColorComboBox</name>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Granate</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliva</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Azul marino</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Púrpura</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plata</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aguamarina</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
</context>
<context>
    <name>DataError</name>
    <message>
        <source>Table does not exist. File: %1</source>
        <translation>La tabla no existe. Archivo: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un valor entero válido</translation>
    </message>
    <message>
        <source>Field &apos;%1&apos; is blank and cannot be read as Integer</source>
        <translation>El campo «%1» está vacío y no se puede leer como entero</translation>
    </message>
    <message>
        <source>Cannot perform this operation on a closed dataset</source>
        <translation>No se puede realizar esta operación con un conjunto de datos cerrado</translation>
    </message>
    <message>
        <source>Field &apos;%1&apos; not found</source>
        <translation>No se encuentra el campo «%1»</translation>
    </message>
    <message>
        <source>No index is active on table %1</source>
        <translation>No hay ningún índice activo en la tabla %1</translation>
    </message>
    <message>
        <source>Cannot %1 an open table: %2</source>
        <translation>No se puede %1 una tabla abierta: %2</translation>
    </message>
    <message>
        <source>The file holds no table: %1</source>
        <translation>El archivo no contiene ninguna tabla: %1</translation>
    </message>
    <message>
        <source>Index does not exist. Index: %1</source>
        <translation>El índice no existe. Índice: %1</translation>
    </message>
    <message>
        <source>Table is read only. File: %1</source>
        <translation>La tabla es de solo lectura. Archivo: %1</translation>
    </message>
    <message>
        <source>Cannot make the saved window list %1</source>
        <translation>No se puede crear la lista de ventanas guardadas %1</translation>
    </message>
    <message>
        <source>Error in filter expression: %1</source>
        <translation>Error en la expresión de filtro: %1</translation>
    </message>
</context>
<context>
    <name>FileLock</name>
    <message>
        <source>Cannot lock %1: %2</source>
        <translation>No se puede bloquear %1: %2</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>es un enlace simbólico</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>it cannot be written</source>
        <translation>no se puede escribir en él</translation>
    </message>
</context>
<context>
    <name>FileNameEdit</name>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>HandOffPoll</name>
    <message>
        <source>The hand-off file %1 %2; it was left alone.</source>
        <translation>El archivo de traspaso %1 %2; no se ha tocado.</translation>
    </message>
    <message>
        <source>is a symbolic link</source>
        <translation>es un enlace simbólico</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>%1; the passages handed over wait in %2</source>
        <translation>%1; los pasajes recibidos esperan en %2</translation>
    </message>
    <message>
        <source>Cannot take over the hand-off file %1: %2</source>
        <translation>No se puede tomar el archivo de traspaso %1: %2</translation>
    </message>
    <message>
        <source>The hand-off file %1 can be neither deleted nor set aside; the passages handed over wait until it is removed.</source>
        <translation>El archivo de traspaso %1 no se puede eliminar ni apartar; los pasajes recibidos esperan hasta que se quite.</translation>
    </message>
    <message>
        <source>%1 was in the way of the passages handed over; it was set aside as %2.</source>
        <translation>%1 estorbaba a los pasajes recibidos; se ha apartado como %2.</translation>
    </message>
</context>
<context>
    <name>NoteDialog</name>
    <message>
        <source>&amp;Note on %1 (may be left empty):</source>
        <translation>&amp;Nota sobre %1 (puede dejarse vacía):</translation>
    </message>
</context>
<context>
    <name>PassageBar</name>
    <message>
        <source>Passage</source>
        <translation>Pasaje</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Back (Alt+Left)</source>
        <translation>Atrás (Alt+Izquierda)</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Forward (Alt+Right)</source>
        <translation>Adelante (Alt+Derecha)</translation>
    </message>
    <message>
        <source>Go to passage</source>
        <translation>Ir al pasaje</translation>
    </message>
    <message>
        <source>Go to, e.g. John 3:16</source>
        <translation>Ir a, p. ej. Juan 3:16</translation>
    </message>
    <message>
        <source>Go to a passage (Ctrl+L): Enter here, Shift+Enter in a new window</source>
        <translation>Ir a un pasaje (Ctrl+L): Intro aquí, Mayús+Intro en una ventana nueva</translation>
    </message>
    <message>
        <source>Passage not found</source>
        <translation>Pasaje no encontrado</translation>
    </message>
    <message>
        <source>Go to Passage</source>
        <translation>Ir al pasaje</translation>
    </message>
</context>
<context>
    <name>PassageParser</name>
    <message>
        <source>Type a passage, for example John 3:16.</source>
        <translation>Escriba un pasaje, por ejemplo Juan 3:16.</translation>
    </message>
    <message>
        <source>No version is called &quot;%1&quot;.</source>
        <translation>Ninguna versión se llama «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a passage; write it as John 3:16.</source>
        <translation>«%1» no es un pasaje; escríbalo como Juan 3:16.</translation>
    </message>
    <message>
        <source>No book is called &quot;%1&quot;.</source>
        <translation>Ningún libro se llama «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could be %2.</source>
        <translation>«%1» puede ser %2.</translation>
    </message>
    <message>
        <source>%1 has 1 chapter.</source>
        <translation>%1 tiene 1 capítulo.</translation>
    </message>
    <message>
        <source>%1 has %2 chapters.</source>
        <translation>%1 tiene %2 capítulos.</translation>
    </message>
    <message>
        <source>%1 %2 has %3 verses.</source>
        <translation>%1 %2 tiene %3 versículos.</translation>
    </message>
</context>
<context>
    <name>SavedWindowList</name>
    <message>
        <source>the list could not be read at the start, so it was kept as it was rather than replaced by this run&apos;s windows</source>
        <translation>la lista no se pudo leer al inicio, así que se ha conservado tal como estaba en lugar de sustituirla por las ventanas de esta sesión</translation>
    </message>
</context>
<context>
    <name>SearchResultsModel</name>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Libro</translation>
    </message>
    <message>
        <source>Ch</source>
        <translation>Cap</translation>
    </message>
    <message>
        <source>Vs</source>
        <translation>V.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>&apos;%1&apos; is not a valid value of %2</source>
        <translation>«%1» no es un valor válido de %2</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Cannot hand the passage over: the hand-off file %1 stays locked.</source>
        <translation>No se puede traspasar el pasaje: el archivo de traspaso %1 sigue bloqueado.</translation>
    </message>
    <message>
        <source>Cannot hand the passage over: %1</source>
        <translation>No se puede traspasar el pasaje: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>%1 names no passage: %2</source>
        <translation>%1 no indica ningún pasaje: %2</translation>
    </message>
    <message>
        <source>Usage: vellamor [PASSAGE]

Vellamor, a Bible reader. Started without a passage, it opens the reader windows
of its last run. Given a passage, it shows it in a new reader window: in the
copy that is running already, or in a new one.

A passage is VERSION|BOOK+CHAPTER:VERSE, and further verses may follow after
commas, each in a reader window of its own. Each part ends with its mark, so
any part may be left out: it is then version KJV, the first book, chapter 1
or verse 1. BOOK is a book&apos;s name, in any letter case, or any leading part of
it (&quot;Gen&quot;, &quot;Matt&quot;, &quot;Ps&quot;, &quot;1 John&quot;); where two books share the start,
the first in alphabetical order is meant. VERSION is the name of a version
installed with the program, as its reader windows list it (kjv, web, rv1909).

A vellamor: address, as a link in a web page gives it, takes a passage as the
passage box does, URL-encoded: &quot;John 3:16&quot;, &quot;Jn 3:16&quot;, &quot;Juan 3:16&quot;, &quot;web Ps 23&quot;.

Examples:
  vellamor &quot;kjv|John+3:16&quot;
  vellamor &quot;web|Psalms+23:1,4&quot;
  vellamor &quot;vellamor:Jn%203:16&quot;

Options:
  -h, --help print this help and exit
  --version  print the version and exit
</source>
        <translation>Uso: vellamor [PASAJE]

Vellamor, un lector de la Biblia. Iniciado sin pasaje, abre las ventanas de
lectura de la última sesión. Con un pasaje, lo muestra en una ventana de lectura
nueva: en la copia que ya está en marcha o en una nueva.

Un pasaje se escribe VERSIÓN|LIBRO+CAPÍTULO:VERSÍCULO, y tras unas comas pueden
seguir más versículos, cada uno en su propia ventana de lectura. Cada parte
termina con su signo, así que cualquiera puede omitirse: entonces es la versión
KJV, el primer libro, el capítulo 1 o el versículo 1. LIBRO es el nombre inglés
de un libro, en mayúsculas o minúsculas, o cualquier comienzo de él (&quot;Gen&quot;,
&quot;Matt&quot;, &quot;Ps&quot;, &quot;1 John&quot;); si dos libros comparten el comienzo, vale el primero
por orden alfabético. VERSIÓN es el nombre de una versión instalada con el
programa, tal como la muestran sus ventanas de lectura (kjv, web, rv1909).

Una dirección vellamor:, como la da un enlace de una página web, acepta un
pasaje como el cuadro de pasajes, codificado para URL: &quot;John 3:16&quot;, &quot;Jn 3:16&quot;,
&quot;Juan 3:16&quot;, &quot;web Ps 23&quot;.

Ejemplos:
  vellamor &quot;kjv|John+3:16&quot;
  vellamor &quot;web|Psalms+23:1,4&quot;
  vellamor &quot;vellamor:Jn%203:16&quot;

Opciones:
  -h, --help muestra esta ayuda y termina
  --version  muestra la versión y termina
</translation>
    </message>
    <message>
        <source>%1 %2 in %3. Reinstall Vellamor, or run &quot;vellamor-databuilder all %3&quot;.</source>
        <translation>%1 %2 en %3. Reinstale Vellamor o ejecute «vellamor-databuilder all %3».</translation>
    </message>
    <message>
        <source>%1 is missing from %2. Reinstall Vellamor, or run &quot;vellamor-databuilder all %2&quot;.</source>
        <translation>Falta %1 en %2. Reinstale Vellamor o ejecute «vellamor-databuilder all %2».</translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <source>All scripture is given by inspiration of God, and is profitable for doctrine, for reproof, for correction, for instruction in righteousness.  (2 Timothy 3:16)</source>
        <translation>Toda Escritura es inspirada divinamente y útil para enseñar, para redargüir, para corregir, para instituir en justicia.  (2 Timoteo 3:16)</translation>
    </message>
    <message>
        <source>About Vellamor</source>
        <translation>Acerca de Vellamor</translation>
    </message>
    <message>
        <source>Vellamor is free to share. We welcome your comments or questions.</source>
        <translation>Vellamor se puede compartir libremente. Sus comentarios y preguntas son bienvenidos.</translation>
    </message>
    <message>
        <source>The Vellamor page</source>
        <translation>La página de Vellamor</translation>
    </message>
    <message>
        <source>May God bless you!</source>
        <translation>¡Que Dios le bendiga!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>TFormBook</name>
    <message>
        <source>Book</source>
        <translation>Libro</translation>
    </message>
    <message>
        <source>Chapter text</source>
        <translation>Texto del capítulo</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>Book:</source>
        <translation>Libro:</translation>
    </message>
    <message>
        <source>Chapter:</source>
        <translation>Capítulo:</translation>
    </message>
    <message>
        <source>Verse:</source>
        <translation>Versículo:</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Cop&amp;y with Reference</source>
        <translation>Copiar con re&amp;ferencia</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>Adelan&amp;te</translation>
    </message>
    <message>
        <source>&amp;Larger Text</source>
        <translation>Texto más &amp;grande</translation>
    </message>
    <message>
        <source>N&amp;ormal Text Size</source>
        <translation>Tamaño de texto &amp;normal</translation>
    </message>
    <message>
        <source>P&amp;revious Chapter</source>
        <translation>Capítulo ante&amp;rior</translation>
    </message>
    <message>
        <source>P&amp;revious
Chapter</source>
        <translation>Capítulo
an&amp;terior</translation>
    </message>
    <message>
        <source>Go to Previous Chapter</source>
        <translation>Ir al capítulo anterior</translation>
    </message>
    <message>
        <source>&amp;Next Chapter</source>
        <translation>Capítulo &amp;siguiente</translation>
    </message>
    <message>
        <source>&amp;Next
Chapter</source>
        <translation>Capítulo
&amp;siguiente</translation>
    </message>
    <message>
        <source>Go to Next Chapter</source>
        <translation>Ir al capítulo siguiente</translation>
    </message>
    <message>
        <source>Easton&apos;s Bible &amp;Dictionary Lookup...</source>
        <translation>Buscar en el &amp;diccionario bíblico de Easton...</translation>
    </message>
    <message>
        <source>Easton&apos;s  Bible &amp;Dictionary</source>
        <translation>&amp;Diccionario bíblico de Easton</translation>
    </message>
    <message>
        <source>Easton&apos;s Bible Dictionary</source>
        <translation>Diccionario bíblico de Easton</translation>
    </message>
    <message>
        <source>&amp;Henry&apos;s Concise Commentary</source>
        <translation>C&amp;omentario conciso de Henry</translation>
    </message>
    <message>
        <source>Matthew Henry&apos;s Concise Commentary</source>
        <translation>Comentario conciso de Matthew Henry</translation>
    </message>
    <message>
        <source>Henry&apos;s &amp;Whole Commentary</source>
        <translation>Comentario e&amp;xtenso de Henry</translation>
    </message>
    <message>
        <source>Matthew Henry&apos;s Commentary on the Whole Bible</source>
        <translation>Comentario de Matthew Henry sobre toda la Biblia</translation>
    </message>
    <message>
        <source>&amp;JFB Commentary</source>
        <translation>Comentario &amp;JFB</translation>
    </message>
    <message>
        <source>Jamieson-Fausset-Brown Commentary</source>
        <translation>Comentario de Jamieson-Fausset-Brown</translation>
    </message>
    <message>
        <source>Add Boo&amp;kmark...</source>
        <translation>Añadir &amp;marcador...</translation>
    </message>
    <message>
        <source>Hi&amp;ghlight</source>
        <translation>Resa&amp;ltar</translation>
    </message>
    <message>
        <source>&amp;Yellow</source>
        <translation>&amp;Amarillo</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Verde</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>A&amp;zul</translation>
    </message>
    <message>
        <source>&amp;Pink</source>
        <translation>&amp;Rosa</translation>
    </message>
    <message>
        <source>&amp;Orange</source>
        <translation>&amp;Naranja</translation>
    </message>
    <message>
        <source>&amp;Clear Highlight</source>
        <translation>&amp;Quitar resaltado</translation>
    </message>
    <message>
        <source>%1 Bible &amp;Info</source>
        <translation>&amp;Información de la Biblia %1</translation>
    </message>
    <message>
        <source>More Information about the %1 Bible</source>
        <translation>Más información sobre la Biblia %1</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Chapter Count: %1</source>
        <translation>Capítulos: %1</translation>
    </message>
    <message>
        <source>Verse Count: %1</source>
        <translation>Versículos: %1</translation>
    </message>
    <message>
        <source>Passage: %1 %2:%3 %4</source>
        <translation>Pasaje: %1 %2:%3 %4</translation>
    </message>
    <message>
        <source>S&amp;maller Text</source>
        <translation>Texto más peq&amp;ueño</translation>
    </message>
    <message>
        <source>Keep in &amp;Step</source>
        <translation>Mantener &amp;en sincronía</translation>
    </message>
    <message>
        <source>Clear Search M&amp;arks</source>
        <translation>&amp;Borrar marcas de búsqueda</translation>
    </message>
    <message>
        <source>In step</source>
        <translation>En sincronía</translation>
    </message>
    <message>
        <source>This window follows the verse of the windows kept in step with it</source>
        <translation>Esta ventana sigue el versículo de las ventanas sincronizadas con ella</translation>
    </message>
</context>
<context>
    <name>TFormBookmarks</name>
    <message>
        <source>Bookmarks</source>
        <translation>Marcadores</translation>
    </message>
    <message>
        <source>reference or note</source>
        <translation>referencia o nota</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtro:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>A&amp;brir</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Undo Delete</source>
        <translation>&amp;Deshacer eliminación</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source>Your current settings will use Internet Explorer for viewing the reference material. You can change to a diffent web browser by clicking on Tools...Options...HTML Viewer.</source>
        <translation>Con la configuración actual, el material de consulta se abrirá en Internet Explorer. Puede cambiar a otro navegador web en Herramientas &gt; Opciones &gt; Visor HTML.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open New Window</source>
        <translation>&amp;Abrir ventana nueva</translation>
    </message>
    <message>
        <source>&amp;Close Window</source>
        <translation>&amp;Cerrar ventana</translation>
    </message>
    <message>
        <source>Save Chapter &amp;As...</source>
        <translation>&amp;Guardar capítulo como...</translation>
    </message>
    <message>
        <source>&amp;Print Chapter</source>
        <translation>&amp;Imprimir capítulo</translation>
    </message>
    <message>
        <source>&amp;Export Bookmarks...</source>
        <translation>E&amp;xportar marcadores...</translation>
    </message>
    <message>
        <source>&amp;Import Bookmarks...</source>
        <translation>I&amp;mportar marcadores...</translation>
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
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <source>&amp;Find Verses...</source>
        <translation>&amp;Buscar versículos...</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Versions...</source>
        <translation>&amp;Versiones...</translation>
    </message>
    <message>
        <source>&amp;Bookmarks</source>
        <translation>&amp;Marcadores</translation>
    </message>
    <message>
        <source>&amp;Add Bookmark...</source>
        <translation>&amp;Añadir marcador...</translation>
    </message>
    <message>
        <source>&amp;Show Bookmarks</source>
        <translation>&amp;Mostrar marcadores</translation>
    </message>
    <message>
        <source>&amp;Reference</source>
        <translation>&amp;Referencia</translation>
    </message>
    <message>
        <source>Notes from the KJV Translators</source>
        <translation>Notas de los traductores de la KJV</translation>
    </message>
    <message>
        <source>Introduction to Matthew Henry&apos;s Concise Commentary</source>
        <translation>Introducción al Comentario conciso de Matthew Henry</translation>
    </message>
    <message>
        <source>Introduction to Jamieson-Fausset-Brown Commentary</source>
        <translation>Introducción al Comentario de Jamieson-Fausset-Brown</translation>
    </message>
    <message>
        <source>Easton&apos;s Bible Dictionary...</source>
        <translation>Diccionario bíblico de Easton...</translation>
    </message>
    <message>
        <source>How to Have Eternal Life</source>
        <translation>Cómo tener vida eterna</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Ventana</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Mosaico</translation>
    </message>
    <message>
        <source>&amp;Vertical</source>
        <translation>&amp;Vertical</translation>
    </message>
    <message>
        <source>&amp;Horizonal</source>
        <translation>&amp;Horizontal</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascada</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Help with Using Vellamor</source>
        <translation>&amp;Ayuda sobre el uso de Vellamor</translation>
    </message>
    <message>
        <source>&amp;About Vellamor...</source>
        <translation>A&amp;cerca de Vellamor...</translation>
    </message>
    <message>
        <source>Speed Bar</source>
        <translation>Barra rápida</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nueva</translation>
    </message>
    <message>
        <source>Open New Window</source>
        <translation>Abrir ventana nueva</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Find Verses</source>
        <translation>Buscar versículos</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print Chapter</source>
        <translation>Imprimir capítulo</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>The saved windows cannot be read from %1: %2</source>
        <translation>No se pueden leer las ventanas guardadas de %1: %2</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>El archivo %1 no existe.</translation>
    </message>
    <message>
        <source>The open windows could not be saved in %1: %2</source>
        <translation>No se pudieron guardar las ventanas abiertas en %1: %2</translation>
    </message>
    <message>
        <source>Compare &amp;Versions</source>
        <translation>Comparar &amp;versiones</translation>
    </message>
    <message>
        <source>The windows kept in step could not be saved in %1: %2</source>
        <translation>No se pudieron guardar las ventanas sincronizadas en %1: %2</translation>
    </message>
</context>
<context>
    <name>TFormOptions</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Presentación</translation>
    </message>
    <message>
        <source>HTML Viewer</source>
        <translation>Visor HTML</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Book and Chapter</source>
        <translation>Libro y capítulo</translation>
    </message>
    <message>
        <source>Verse Number</source>
        <translation>Número de versículo</translation>
    </message>
    <message>
        <source>Scripture Text</source>
        <translation>Texto bíblico</translation>
    </message>
    <message>
        <source>Background Color: </source>
        <translation>Color de fondo: </translation>
    </message>
    <message>
        <source>John 1</source>
        <translation>Juan 1</translation>
    </message>
    <message>
        <source>In the beginning was the Word...</source>
        <translation>En el principio era el Verbo...</translation>
    </message>
    <message>
        <source>%1 font</source>
        <translation>Fuente de %1</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>%1 color</source>
        <translation>Color de %1</translation>
    </message>
    <message>
        <source>Font Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>%1 font size</source>
        <translation>Tamaño de fuente de %1</translation>
    </message>
    <message>
        <source>Enter the filename of the application to be used for viewing viewing the dictionary and commentaries. These documents are in html format, so this will usually be your web browser.</source>
        <translation>Indique el nombre de archivo del programa con el que se verán el diccionario y los comentarios. Estos documentos están en formato HTML, así que normalmente será su navegador web.</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Nombre de archivo:</translation>
    </message>
    <message>
        <source>HTML viewer program</source>
        <translation>Programa visor de HTML</translation>
    </message>
    <message>
        <source>&amp;Restore Default</source>
        <translation>&amp;Restaurar predeterminado</translation>
    </message>
</context>
<context>
    <name>TFormSearch</name>
    <message>
        <source>%1 Verse(s) Found</source>
        <translation>%1 versículo(s) encontrado(s)</translation>
    </message>
    <message>
        <source>Find Verses</source>
        <translation>Buscar versículos</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Palabras clave:</translation>
    </message>
    <message>
        <source>Keyword %1</source>
        <translation>Palabra clave %1</translation>
    </message>
    <message>
        <source>Find all verses that contain</source>
        <translation>Buscar todos los versículos que contengan</translation>
    </message>
    <message>
        <source>all</source>
        <translation>todas</translation>
    </message>
    <message>
        <source>any</source>
        <translation>alguna</translation>
    </message>
    <message>
        <source>of these words.</source>
        <translation>estas palabras.</translation>
    </message>
    <message>
        <source>&amp;Start Search</source>
        <translation>&amp;Iniciar búsqueda</translation>
    </message>
    <message>
        <source>Double-click a verse below to view it in context.</source>
        <translation>Haga doble clic en un versículo para verlo en su contexto.</translation>
    </message>
    <message>
        <source>Verses found</source>
        <translation>Versículos encontrados</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Buscando...</translation>
    </message>
</context>
<context>
    <name>TFormVersions</name>
    <message>
        <source>Versions</source>
        <translation>Versiones</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>SWORD module</source>
        <translation>Módulo de SWORD</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Module</source>
        <translation>Módulo</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Versification</source>
        <translation>Versificación</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Progress of the conversion</source>
        <translation>Progreso de la conversión</translation>
    </message>
    <message>
        <source>&amp;Versions:</source>
        <translation>&amp;Versiones:</translation>
    </message>
    <message>
        <source>SWORD &amp;Bibles on this computer that are not versions yet:</source>
        <translation>&amp;Biblias de SWORD de este equipo que aún no son versiones:</translation>
    </message>
    <message>
        <source>added by you</source>
        <translation>añadida por usted</translation>
    </message>
    <message>
        <source>installed</source>
        <translation>instalada</translation>
    </message>
    <message>
        <source>The data builder (%1) is not installed: no SWORD Bible can be added.</source>
        <translation>El generador de datos (%1) no está instalado: no se puede añadir ninguna Biblia de SWORD.</translation>
    </message>
    <message>
        <source>The SWORD Bibles could not be listed: %1</source>
        <translation>No se pudieron enumerar las Biblias de SWORD: %1</translation>
    </message>
    <message>
        <source>Cannot add %1: %2</source>
        <translation>No se puede añadir %1: %2</translation>
    </message>
    <message>
        <source>Adding %1 as the version %2...</source>
        <translation>Añadiendo %1 como la versión %2...</translation>
    </message>
    <message>
        <source>Adding %1 was cancelled; nothing was added.</source>
        <translation>Se canceló la adición de %1; no se añadió nada.</translation>
    </message>
    <message>
        <source>Adding %1 stopped unexpectedly; nothing was added.</source>
        <translation>La adición de %1 se detuvo inesperadamente; no se añadió nada.</translation>
    </message>
    <message>
        <source>Cannot add %1: %2 cannot be written.</source>
        <translation>No se puede añadir %1: no se puede escribir en %2.</translation>
    </message>
    <message>
        <source>%1 was added as the version %2.</source>
        <translation>%1 se añadió como la versión %2.</translation>
    </message>
    <message>
        <source>%1 was added as the version %2. </source>
        <translation>%1 se añadió como la versión %2. </translation>
    </message>
    <message>
        <source>Remove Version</source>
        <translation>Quitar versión</translation>
    </message>
    <message>
        <source>Remove the version %1 from Vellamor? The SWORD module stays installed, and can be added again.</source>
        <translation>¿Quitar la versión %1 de Vellamor? El módulo de SWORD sigue instalado y se puede volver a añadir.</translation>
    </message>
    <message>
        <source>The version %1 was removed.</source>
        <translation>Se quitó la versión %1.</translation>
    </message>
</context>
<context>
    <name>TFormebd</name>
    <message>
        <source>Easton&apos;s Bible Dictionary</source>
        <translation>Diccionario bíblico de Easton</translation>
    </message>
    <message>
        <source>Type in the first few letters of the word you are looking for:</source>
        <translation>Escriba las primeras letras de la palabra que busca:</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Type in the first few letters of the word you are looking for</source>
        <translation>Escriba las primeras letras de la palabra que busca</translation>
    </message>
    <message>
        <source>Double-click an entry below to display its definition.</source>
        <translation>Haga doble clic en una entrada para ver su definición.</translation>
    </message>
    <message>
        <source>Dictionary entries</source>
        <translation>Entradas del diccionario</translation>
    </message>
    <message>
        <source>Double-click an entry to display its definition</source>
        <translation>Haga doble clic en una entrada para ver su definición</translation>
    </message>
</context>
<context>
    <name>TableCheck</name>
    <message>
        <source>is missing</source>
        <translation>no existe</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>is not a table file</source>
        <translation>no es un archivo de tabla</translation>
    </message>
    <message>
        <source>is cut short</source>
        <translation>está truncado</translation>
    </message>
</context>
<context>
    <name>WindowContext</name>
    <message>
        <source>The viewer program &quot;%1&quot; could not be started to show %2.</source>
        <translation>No se pudo iniciar el programa visor «%1» para mostrar %2.</translation>
    </message>
</context>
</TS>
