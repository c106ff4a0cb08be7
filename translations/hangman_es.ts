<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Tamblor Hangman</source>
        <translation>Acerca de Tamblor Hangman</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icono del programa</translation>
    </message>
    <message>
        <source>Tamblor Hangman</source>
        <translation>Tamblor Hangman</translation>
    </message>
    <message>
        <source>Copyright © 2026 Zentaric. This program is free software under the GNU General Public License, version 3 or later; it comes with no warranty.</source>
        <translation>Copyright © 2026 Zentaric. Este programa es software libre bajo la Licencia Pública General de GNU, versión 3 o posterior; se ofrece sin ninguna garantía.</translation>
    </message>
    <message>
        <source>Zentaric</source>
        <translation>Zentaric</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>ArithmeticCommand</name>
    <message>
        <source>  arithmetic [OPTIONS] LIST.DAT  append arithmetic problems to LIST.DAT (a new list when
                              it does not exist): the answer is the word (&quot;12&quot;), the
                              problem the definition (&quot;3 x 4&quot;); the list is saved in
                              entry order. The game plays such a list with digit
                              tiles; its help page &quot;Arithmetic lists&quot; (Help in the
                              game, or F1 in the editor&apos;s Add Math Functions window)
                              tells more
      --addition, --subtraction, --multiplication, --division
                              the operations to make (all four when none is named)
      --from N, --to N        the range of both numbers (default 1 to 10), in either
                              order; 2.5 counts as 2 and 3.5 as 4
      --all                   every pair of numbers of the range (the default)
      --random N              N pairs drawn at random for each operation
      --seed N                draw the same pairs for the same N
      --negative              allow subtractions with a negative answer
      --fractions             allow divisions with a remainder (&quot;7 ÷ 2&quot; gives &quot;3 1/2&quot;)
</source>
        <translation>  arithmetic [OPTIONS] LIST.DAT  añade operaciones a LIST.DAT (una lista nueva si no
                              existe): la respuesta es la palabra («12»), la operación
                              la definición («3 x 4»); la lista se guarda en orden de
                              entrada. El juego juega una lista así con fichas de
                              cifras; su página de ayuda «Listas de cálculo» (Ayuda
                              en el juego, o F1 en la ventana Añadir funciones
                              matemáticas del editor) cuenta más
      --addition, --subtraction, --multiplication, --division
                              las operaciones que se hacen (las cuatro si no se nombra
                              ninguna)
      --from N, --to N        el intervalo de ambos números (por defecto de 1 a 10), en
                              cualquier orden; 2.5 cuenta como 2 y 3.5 como 4
      --all                   todos los pares de números del intervalo (por defecto)
      --random N              N pares elegidos al azar para cada operación
      --seed N                elige los mismos pares para el mismo N
      --negative              permite restas con resultado negativo
      --fractions             permite divisiones con resto («7 ÷ 2» da «3 1/2»)
</translation>
    </message>
    <message>
        <source>bad range %1 to %2: each end must be a number from -32768 to 32767; nothing was written</source>
        <translation>intervalo incorrecto %1 a %2: cada extremo debe ser un número de -32768 a 32767; no se escribió nada</translation>
    </message>
    <message>
        <source>--all and --random exclude each other; nothing was written</source>
        <translation>--all y --random se excluyen; no se escribió nada</translation>
    </message>
    <message>
        <source>bad count %1: --random takes a whole number from 1 to %2; nothing was written</source>
        <translation>cantidad incorrecta %1: --random admite un número entero de 1 a %2; no se escribió nada</translation>
    </message>
    <message>
        <source>bad seed %1: --seed takes a whole number from 0 to 4294967295</source>
        <translation>semilla incorrecta %1: --seed admite un número entero de 0 a 4294967295</translation>
    </message>
    <message>
        <source>%1 is a folder, not a word list</source>
        <translation>%1 es una carpeta, no una lista de palabras</translation>
    </message>
    <message>
        <source>%1 is of the old fixed-record format and was not changed; &apos;hangman-wordlist convert&apos; converts it</source>
        <translation>%1 tiene el antiguo formato de registros fijos y no se modificó; «hangman-wordlist convert» lo convierte</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 Nothing was written to %2.</source>
        <translation>%1 No se escribió nada en %2.</translation>
    </message>
    <message>
        <source>no problem can be made from the range %1 to %2; nothing was written</source>
        <translation>no se puede formar ninguna operación con el intervalo %1 a %2; no se escribió nada</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>%1: %2 problems added, %3 entries written</source>
        <translation>%1: %2 operaciones añadidas, %3 entradas escritas</translation>
    </message>
</context>
<context>
    <name>ArithmeticProblems</name>
    <message>
        <source>Overflow: the answer of %1 is outside -32768 to 32767.</source>
        <translation>Desbordamiento: el resultado de %1 está fuera del intervalo -32768 a 32767.</translation>
    </message>
    <message>
        <source>A word list holds at most %1 entries.</source>
        <translation>Una lista de palabras contiene como máximo %1 entradas.</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Desbordamiento</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>Guess the word, one letter at a time!</source>
        <translation>¡Adivina la palabra, letra a letra!</translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>Show Hint</source>
        <translation>Mostrar pista</translation>
    </message>
    <message>
        <source>Choose a word list: Game → Select Word List</source>
        <translation>Elige una lista de palabras: Juego → Seleccionar lista de palabras</translation>
    </message>
    <message>
        <source>Word list in use</source>
        <translation>Lista de palabras en uso</translation>
    </message>
    <message>
        <source>Game board</source>
        <translation>Tablero de juego</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
</context>
<context>
    <name>ClassroomFile</name>
    <message>
        <source>it is too large.</source>
        <translation>es demasiado grande.</translation>
    </message>
    <message>
        <source>it is damaged or was not copied whole.</source>
        <translation>está dañado o no se copió entero.</translation>
    </message>
    <message>
        <source>it holds no results of this program.</source>
        <translation>no contiene resultados de este programa.</translation>
    </message>
    <message>
        <source>it was written by a newer version of the program.</source>
        <translation>lo escribió una versión más reciente del programa.</translation>
    </message>
    <message>
        <source>%1 was skipped: %2</source>
        <translation>%1 se omitió: %2</translation>
    </message>
</context>
<context>
    <name>CongratsDialog</name>
    <message>
        <source>CONGRATULATIONS !</source>
        <translation>¡ENHORABUENA!</translation>
    </message>
    <message>
        <source>WORD:</source>
        <extracomment>End screen: the word that was guessed, in capitals like the heading.</extracomment>
        <translation>PALABRA:</translation>
    </message>
    <message>
        <source>The word</source>
        <translation>La palabra</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <extracomment>End screen: the clue of the word, in capitals like the heading.</extracomment>
        <translation>DEFINICIÓN:</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definición</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>CreateNewList</name>
    <message>
        <source>Create a New Word List</source>
        <translation>Crear una lista de palabras nueva</translation>
    </message>
    <message>
        <source>Create by &amp;entering words</source>
        <translation>Crear &amp;escribiendo palabras</translation>
    </message>
    <message>
        <source>Create by &amp;transferring words from another word list</source>
        <translation>Crear &amp;transfiriendo palabras de otra lista de palabras</translation>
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
        <source>You must enter the name for the new file.</source>
        <translation>Debes escribir el nombre del archivo nuevo.</translation>
    </message>
    <message>
        <source>%1 already exists. Opening existing file.</source>
        <translation>%1 ya existe. Se abre el archivo existente.</translation>
    </message>
    <message>
        <source>%1 is the word list being played, and the words are copied from it. Choose another name for the new word list.</source>
        <translation>%1 es la lista de palabras en juego, y las palabras se copian de ella. Elige otro nombre para la lista de palabras nueva.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
</context>
<context>
    <name>CustomWordListEditor</name>
    <message>
        <source>Type mismatch: %1</source>
        <translation>Tipos no coincidentes: %1</translation>
    </message>
    <message>
        <source>Word Transfer</source>
        <translation>Transferencia de palabras</translation>
    </message>
    <message>
        <source>Open &amp;Source Word List</source>
        <translation>Abrir lista de &amp;origen</translation>
    </message>
    <message>
        <source>Open &amp;Destination Word List</source>
        <translation>Abrir lista de &amp;destino</translation>
    </message>
    <message>
        <source>Save In &amp;Alphabetical Order</source>
        <translation>Guardar en orden al&amp;fabético</translation>
    </message>
    <message>
        <source>Save In &amp;Entry Order</source>
        <translation>Guardar en orden de &amp;entrada</translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save and E&amp;xit</source>
        <translation>Guardar y &amp;salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Source Word List:</source>
        <translation>Lista de origen:</translation>
    </message>
    <message>
        <source>Destination Word List:</source>
        <translation>Lista de destino:</translation>
    </message>
    <message>
        <source>S&amp;ource</source>
        <translation>&amp;Origen</translation>
    </message>
    <message>
        <source>Des&amp;tination</source>
        <translation>Des&amp;tino</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Añadi&amp;r</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>The changes to %1 are not saved. Save them before %2 is opened?</source>
        <translation>Los cambios en %1 no están guardados. ¿Guardarlos antes de abrir %2?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Source file name must be different than destination file name.</source>
        <translation>El archivo de origen debe ser distinto del archivo de destino.</translation>
    </message>
    <message>
        <source>Destination file name must be different than source file name.</source>
        <translation>El archivo de destino debe ser distinto del archivo de origen.</translation>
    </message>
    <message>
        <source>You must select a destination word list.</source>
        <translation>Debes seleccionar una lista de destino.</translation>
    </message>
    <message>
        <source>You must select a source word list.</source>
        <translation>Debes seleccionar una lista de origen.</translation>
    </message>
    <message>
        <source>This word is not in the source database.</source>
        <translation>Esta palabra no está en la lista de origen.</translation>
    </message>
    <message>
        <source>A word list holds at most %1 entries: the destination has %2, so these %3 words were not added.</source>
        <translation>Una lista de palabras contiene como máximo %1 entradas: el destino tiene %2, así que estas %3 palabras no se añadieron.</translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> y %n más</numerusform>
            <numerusform> y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>The destination already holds %1. It now holds them twice; Delete removes a word added by mistake.</source>
        <translation>El destino ya contiene %1. Ahora las contiene dos veces; Borrar quita una palabra añadida por error.</translation>
    </message>
    <message>
        <source>This word list does not contain any words. It will not be saved.</source>
        <translation>Esta lista de palabras no contiene ninguna palabra. No se guardará.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>DatabaseEditor</name>
    <message>
        <source>Word List Editor</source>
        <translation>Editor de listas de palabras</translation>
    </message>
    <message>
        <source>Word &amp;List</source>
        <extracomment>The list of words being edited (a word list file), not a list in general.</extracomment>
        <translation>&amp;Lista</translation>
    </message>
    <message>
        <source>&amp;Word</source>
        <extracomment>The word to be guessed in the game, as one entry of the list.</extracomment>
        <translation>&amp;Palabra</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palabra</translation>
    </message>
    <message>
        <source>De&amp;finition</source>
        <extracomment>The clue shown for the word: a short explanation a child reads.</extracomment>
        <translation>De&amp;finición</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definición</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Añadi&amp;r</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>A&amp;ceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Ca&amp;ncelar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>&amp;Save and Exit</source>
        <translation>&amp;Guardar y salir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Save In &amp;Alphabetical Order</source>
        <translation>Guardar en orden al&amp;fabético</translation>
    </message>
    <message>
        <source>Save In &amp;Entry Order</source>
        <translation>Guardar en orden de &amp;entrada</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save and E&amp;xit</source>
        <translation>Guardar y &amp;salir</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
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
        <source>Select &amp;All</source>
        <translation>&amp;Seleccionar todo</translation>
    </message>
    <message>
        <source>Add &amp;Math Functions</source>
        <translation>Añadir funciones &amp;matemáticas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Tipos no coincidentes</translation>
    </message>
    <message>
        <source>A word list holds at most %1 entries, and this one is full. Delete an entry before adding another.</source>
        <translation>Una lista de palabras contiene como máximo %1 entradas, y esta está llena. Borra una entrada antes de añadir otra.</translation>
    </message>
    <message>
        <source>No word list file is open, so these words cannot be saved.</source>
        <translation>No hay ningún archivo de lista de palabras abierto, así que estas palabras no se pueden guardar.</translation>
    </message>
    <message>
        <source>This word list does not contain any words. It will not be saved.</source>
        <translation>Esta lista de palabras no contiene ninguna palabra. No se guardará.</translation>
    </message>
    <message>
        <source>Error loading from file.</source>
        <translation>Error al cargar el archivo.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>%1 was not opened: %2</source>
        <translation>%1 no se abrió: %2</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>button: change the chosen entry</comment>
        <translation>Mo&amp;dificar</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>menu of undo, cut, copy and paste</comment>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importar…</translation>
    </message>
    <message>
        <source>Line %1 is not %2 text.</source>
        <translation>La línea %1 no es texto %2.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>%1 was not imported: %2</source>
        <translation>%1 no se importó: %2</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text: a spreadsheet saved it in a code page of its own. Choose the one that shows its letters right.</source>
        <translation>%1 no es texto UTF-8: una hoja de cálculo lo guardó en una página de códigos propia. Elige la que muestre bien sus letras.</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codificación</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>%1 was not imported:
%2</source>
        <translation>%1 no se importó:
%2</translation>
    </message>
    <message>
        <source>%1 gives no words%2; nothing was imported.</source>
        <translation>%1 no da ninguna palabra%2; no se importó nada.</translation>
    </message>
    <message>
        <source>With the %1 new entries of %2 the list would hold %3, but a word list holds at most %4 entries; nothing was imported.</source>
        <translation>Con las %1 entradas nuevas de %2 la lista tendría %3, pero una lista de palabras contiene como máximo %4 entradas; no se importó nada.</translation>
    </message>
    <message>
        <source>Sa&amp;ve As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Langua&amp;ge</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The words of this list mix scripts whose letters look alike (Latin A, Greek Α, Cyrillic А), as in “%1”. The list was saved; the board shows the letters of each script on a row of their own, but a child may still take one for another.</source>
        <extracomment>After a save. %1 is a word of the list. The three letters in brackets are a Latin A, a Greek Alpha and a Cyrillic A: keep them as they are.</extracomment>
        <translation>Las palabras de esta lista mezclan alfabetos cuyas letras se parecen (A latina, Α griega, А cirílica), como en «%1». La lista se ha guardado; el tablero muestra las letras de cada alfabeto en una fila propia, pero un niño aún puede confundirlas.</translation>
    </message>
    <message>
        <source>The words of this list mix scripts whose letters look alike (Latin A, Greek Α, Cyrillic А), as in “%1” and “%2”. The list was saved; the board shows the letters of each script on a row of their own, but a child may still take one for another.</source>
        <extracomment>After a save. %1 and %2 are words of the list. The three letters in brackets are a Latin A, a Greek Alpha and a Cyrillic A: keep them as they are.</extracomment>
        <translation>Las palabras de esta lista mezclan alfabetos cuyas letras se parecen (A latina, Α griega, А cirílica), como en «%1» y «%2». La lista se ha guardado; el tablero muestra las letras de cada alfabeto en una fila propia, pero un niño aún puede confundirlas.</translation>
    </message>
</context>
<context>
    <name>DialogPrompter</name>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
</context>
<context>
    <name>EditMathForm</name>
    <message>
        <source>Add Math Funtions To List</source>
        <translation>Añadir funciones matemáticas a la lista</translation>
    </message>
    <message>
        <source>&amp;Additon</source>
        <translation>&amp;Suma</translation>
    </message>
    <message>
        <source>&amp;Subtraction</source>
        <translation>&amp;Resta</translation>
    </message>
    <message>
        <source>&amp;Multiplication</source>
        <translation>&amp;Multiplicación</translation>
    </message>
    <message>
        <source>&amp;Division</source>
        <translation>&amp;División</translation>
    </message>
    <message>
        <source>Numbers &amp;from</source>
        <translation>&amp;Números desde</translation>
    </message>
    <message>
        <source>Numbers from</source>
        <translation>Números desde</translation>
    </message>
    <message>
        <source>The first number of the range</source>
        <translation>El primer número del intervalo</translation>
    </message>
    <message>
        <source>&amp;to</source>
        <translation>&amp;hasta</translation>
    </message>
    <message>
        <source>to</source>
        <translation>hasta</translation>
    </message>
    <message>
        <source>The last number of the range</source>
        <translation>El último número del intervalo</translation>
    </message>
    <message>
        <source>&amp;Include all possible combinations in this range..</source>
        <translation>&amp;Incluir todas las combinaciones posibles de este intervalo.</translation>
    </message>
    <message>
        <source>&amp;Randomly generate </source>
        <translation>&amp;Generar al azar </translation>
    </message>
    <message>
        <source>Randomly generate</source>
        <translation>Generar al azar</translation>
    </message>
    <message>
        <source>combinations from this range for each selected operation.</source>
        <translation>combinaciones de este intervalo para cada operación elegida.</translation>
    </message>
    <message>
        <source>combinations from this </source>
        <translation>combinaciones de este </translation>
    </message>
    <message>
        <source>range for each selected operation.</source>
        <translation>intervalo para cada operación elegida.</translation>
    </message>
    <message>
        <source>Allow &amp;negative answers for subtraction</source>
        <translation>Permitir respuestas negati&amp;vas en la resta</translation>
    </message>
    <message>
        <source>Allow fra&amp;ctions in answers for division</source>
        <translation>Permitir fra&amp;cciones en las respuestas de la división</translation>
    </message>
    <message>
        <source>Add F&amp;unctions</source>
        <translation>Añadir &amp;funciones</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Please enter a number</source>
        <translation>Escribe un número</translation>
    </message>
</context>
<context>
    <name>EndScreenWindow</name>
    <message>
        <source>Hangman</source>
        <translation>Hangman</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>File not found: %1</source>
        <translation>Archivo no encontrado: %1</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Subíndice fuera del intervalo</translation>
    </message>
    <message>
        <source>Cancel was selected.</source>
        <translation>Se eligió Cancelar.</translation>
    </message>
    <message>
        <source>Path/File access error: %1 (%2)</source>
        <translation>Error de acceso a la ruta o al archivo: %1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>FileStamp</name>
    <message>
        <source>%1 has been changed by another program since it was opened here.

Write the words shown here over it? Choose No to keep the other version; the words shown here then stay unsaved.</source>
        <translation>Otro programa ha cambiado %1 desde que se abrió aquí.

¿Escribir encima las palabras que se ven aquí? Elige No para conservar la otra versión; las palabras que se ven aquí quedan entonces sin guardar.</translation>
    </message>
</context>
<context>
    <name>GallowsPicture</name>
    <message>
        <source>Gallows</source>
        <translation>Horca</translation>
    </message>
    <message>
        <source>%1 of %2 parts drawn</source>
        <translation>%1 de %2 partes dibujadas</translation>
    </message>
</context>
<context>
    <name>GameBoard</name>
    <message>
        <source>Your word list has less than 2 words. You must select a word list with at least 2 words to play the game.</source>
        <translation>Tu lista de palabras tiene menos de 2 palabras. Debes seleccionar una lista con al menos 2 palabras para jugar.</translation>
    </message>
    <message>
        <source>Error in word list. Please select a different word list.</source>
        <translation>Error en la lista de palabras. Selecciona otra lista de palabras.</translation>
    </message>
    <message>
        <source>Not a number: OK leaves the setting as it is.</source>
        <translation>No es un número: Aceptar deja el ajuste como está.</translation>
    </message>
    <message>
        <source>At most 10: the gallows has ten parts. OK sets 10, the hint always offered.</source>
        <translation>Como máximo 10: la horca tiene diez partes. Aceptar pone 10, la pista siempre ofrecida.</translation>
    </message>
    <message>
        <source>At least 0: OK sets 0, which turns hints off.</source>
        <translation>Como mínimo 0: Aceptar pone 0, lo que desactiva las pistas.</translation>
    </message>
    <message>
        <source>How many guesses remaining when hints are enabled? (0 disables hints, for 10 they are always enabled)</source>
        <translation>¿Cuántos intentos deben quedar cuando se activan las pistas? (0 desactiva las pistas, con 10 siempre están activadas)</translation>
    </message>
    <message>
        <source>The letters on the board have changed, so a new word has been chosen.</source>
        <translation>Las letras del tablero han cambiado, así que se ha elegido una palabra nueva.</translation>
    </message>
</context>
<context>
    <name>GameRules</name>
    <message>
        <source>No hint in database for this word.</source>
        <translation>No hay pista en la lista para esta palabra.</translation>
    </message>
</context>
<context>
    <name>HelpBook</name>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is too large to be a help file</source>
        <translation>es demasiado grande para ser un archivo de ayuda</translation>
    </message>
    <message>
        <source>it has no contents page</source>
        <translation>no tiene página de contenido</translation>
    </message>
</context>
<context>
    <name>HelpBundle</name>
    <message>
        <source>the header</source>
        <translation>la cabecera</translation>
    </message>
    <message>
        <source>the tree of files</source>
        <translation>el árbol de archivos</translation>
    </message>
    <message>
        <source>a name</source>
        <translation>un nombre</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>un archivo</translation>
    </message>
    <message>
        <source>it is not a sound help file: %1</source>
        <translation>no es un archivo de ayuda válido: %1</translation>
    </message>
    <message>
        <source>%1 lies outside the file</source>
        <translation>%1 queda fuera del archivo</translation>
    </message>
    <message>
        <source>a file or folder has no usable name</source>
        <translation>un archivo o una carpeta no tiene un nombre utilizable</translation>
    </message>
    <message>
        <source>it does not start as one</source>
        <translation>no empieza como tal</translation>
    </message>
    <message>
        <source>version %1 is not one that is read</source>
        <translation>la versión %1 no es una de las que se leen</translation>
    </message>
    <message>
        <source>its header points into itself</source>
        <translation>su cabecera apunta dentro de sí misma</translation>
    </message>
    <message>
        <source>it has no folder at its root</source>
        <translation>no tiene ninguna carpeta en su raíz</translation>
    </message>
    <message>
        <source>a folder&apos;s files lie outside its tree</source>
        <translation>los archivos de una carpeta quedan fuera de su árbol</translation>
    </message>
    <message>
        <source>it holds more files than any help</source>
        <translation>contiene más archivos que cualquier ayuda</translation>
    </message>
    <message>
        <source>a file belongs to two folders</source>
        <translation>un archivo pertenece a dos carpetas</translation>
    </message>
    <message>
        <source>a file&apos;s name is longer than any in a help file</source>
        <translation>el nombre de un archivo es más largo que cualquiera de un archivo de ayuda</translation>
    </message>
    <message>
        <source>%1 is marked in a way that is not read</source>
        <translation>%1 está marcado de una forma que no se lee</translation>
    </message>
    <message>
        <source>%1 is compressed</source>
        <translation>%1 está comprimido</translation>
    </message>
    <message>
        <source>its files share their bytes</source>
        <translation>sus archivos comparten sus bytes</translation>
    </message>
    <message>
        <source>it holds two files named %1</source>
        <translation>contiene dos archivos llamados %1</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>The help could not be found. It was looked for here:
%1</source>
        <translation>No se encontró la ayuda. Se buscó aquí:
%1</translation>
    </message>
    <message>
        <source>The help could not be opened: %1 is damaged or is not this program&apos;s help.</source>
        <translation>No se pudo abrir la ayuda: %1 está dañado o no es la ayuda de este programa.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Tamblor Hangman Help</source>
        <translation>Ayuda de Tamblor Hangman</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Página de ayuda</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegación</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Palabras clave</translation>
    </message>
    <message>
        <source>&amp;Type a word to look for:</source>
        <translation>&amp;Escribe una palabra para buscar:</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Índ&amp;ice</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source>Pages found</source>
        <translation>Páginas encontradas</translation>
    </message>
    <message>
        <source>&amp;Find pages with the words:</source>
        <translation>Encontrar páginas con las &amp;palabras:</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>No page has all of these words.</source>
        <translation>Ninguna página tiene todas estas palabras.</translation>
    </message>
</context>
<context>
    <name>HintBox</name>
    <message>
        <source>Tamblor Hangman</source>
        <translation>Tamblor Hangman</translation>
    </message>
</context>
<context>
    <name>Kvtml</name>
    <message>
        <source>%1, line %2: more than %3 bytes without markup; a word list holds no text so long</source>
        <translation>%1, línea %2: más de %3 bytes sin marcado; una lista de palabras no contiene un texto tan largo</translation>
    </message>
    <message>
        <source>the document type declares entities; a KVTML document declares none</source>
        <translation>la declaración de tipo del documento declara entidades; un documento KVTML no declara ninguna</translation>
    </message>
    <message>
        <source>%1, line %2: not UTF-8 text, though the document says it is</source>
        <translation>%1, línea %2: no es texto UTF-8, aunque el documento dice que lo es</translation>
    </message>
    <message>
        <source>not well-formed XML: %1</source>
        <translation>XML mal formado: %1</translation>
    </message>
    <message>
        <source>%1 is not KVTML</source>
        <translation>%1 no es KVTML</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, línea %2: %3</translation>
    </message>
    <message>
        <source>elements nested more than %1 deep; no KVTML document nests so deep</source>
        <translation>elementos anidados a más de %1 niveles; ningún documento KVTML anida tan hondo</translation>
    </message>
    <message>
        <source>%1 is an XML document of another kind, not KVTML</source>
        <translation>%1 es un documento XML de otro tipo, no KVTML</translation>
    </message>
    <message>
        <source>%1 is KVTML of version %2; versions 1 and 2 are read</source>
        <translation>%1 es KVTML de la versión %2; se leen las versiones 1 y 2</translation>
    </message>
    <message>
        <source>a text of more than %1 characters; a word list holds none so long</source>
        <translation>un texto de más de %1 caracteres; una lista de palabras no contiene ninguno tan largo</translation>
    </message>
    <message>
        <source>entry %1 is one more than a word list holds: at most %2 entries</source>
        <translation>la entrada %1 es una más de las que contiene una lista de palabras: como máximo %2 entradas</translation>
    </message>
    <message>
        <source>%1 names no translation</source>
        <translation>%1 no nombra ninguna traducción</translation>
    </message>
    <message>
        <source>%1 has no translation &quot;%2&quot;; it has %3</source>
        <translation>%1 no tiene la traducción «%2»; tiene %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palabra</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Switch Application Language</source>
        <translation>Cambiar el idioma de la aplicación</translation>
    </message>
    <message>
        <source>&amp;Language of the program:</source>
        <translation>&amp;Idioma del programa:</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Idiomas</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>El idioma del escritorio</translation>
    </message>
    <message>
        <source>The new language is used the next time Tamblor Hangman starts.</source>
        <translation>El idioma nuevo se usará la próxima vez que se inicie Tamblor Hangman.</translation>
    </message>
</context>
<context>
    <name>LeavingQuestion</name>
    <message>
        <source>Do you really want to exit without saving changes?</source>
        <translation>¿De verdad quieres salir sin guardar los cambios?</translation>
    </message>
    <message>
        <source>The word list could not be saved.

%1

Do you want to save the words under another name?</source>
        <translation>No se pudo guardar la lista de palabras.

%1

¿Quieres guardar las palabras con otro nombre?</translation>
    </message>
    <message>
        <source>%1 is not a file. Choose another name.</source>
        <translation>%1 no es un archivo. Elige otro nombre.</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 ya existe. ¿Quieres reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>LetterTile</name>
    <message>
        <source>right guess</source>
        <translation>acierto</translation>
    </message>
    <message>
        <source>wrong guess</source>
        <translation>fallo</translation>
    </message>
    <message>
        <source>not guessed</source>
        <translation>sin probar</translation>
    </message>
</context>
<context>
    <name>ListChecker</name>
    <message>
        <source>header: the longest word length (line 1) is not a number</source>
        <translation>cabecera: la longitud de la palabra más larga (línea 1) no es un número</translation>
    </message>
    <message>
        <source>header: the longest word length is %1, above %2, so the game warns that the list holds words longer than %2 characters each time it loads it</source>
        <translation>cabecera: la longitud de la palabra más larga es %1, más de %2, así que el juego avisa de que la lista contiene palabras de más de %2 caracteres cada vez que la carga</translation>
    </message>
    <message>
        <source>header: the longest definition length (line 2) is not a number</source>
        <translation>cabecera: la longitud de la definición más larga (línea 2) no es un número</translation>
    </message>
    <message>
        <source>header: the entry count (line 3) is not a number, so the game takes the list for empty and refuses to play it</source>
        <translation>cabecera: el número de entradas (línea 3) no es un número, así que el juego toma la lista por vacía y se niega a jugarla</translation>
    </message>
    <message>
        <source>header: the entry count is %1, below zero, so the game takes the list for empty and refuses to play it</source>
        <translation>cabecera: el número de entradas es %1, menor que cero, así que el juego toma la lista por vacía y se niega a jugarla</translation>
    </message>
    <message>
        <source>header: the entry count is %1, and the game refuses a list of fewer than 2 words</source>
        <translation>cabecera: el número de entradas es %1, y el juego rechaza una lista de menos de 2 palabras</translation>
    </message>
    <message>
        <source>header: entry count %1 but the file holds %2; the game can draw the %3</source>
        <translation>cabecera: %1 entradas indicadas, pero el archivo contiene %2; el juego puede sacar %3</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>1 par</translation>
    </message>
    <message>
        <source>%1 pairs</source>
        <translation>%1 pares</translation>
    </message>
    <message>
        <source>empty entry</source>
        <translation>una entrada vacía</translation>
    </message>
    <message>
        <source>%1 empty entries</source>
        <translation>%1 entradas vacías</translation>
    </message>
    <message>
        <source>header: entry count %1 but the file holds %2; the game never plays the last %3</source>
        <translation>cabecera: %1 entradas indicadas, pero el archivo contiene %2; el juego nunca juega %3</translation>
    </message>
    <message>
        <source>one</source>
        <translation>la última</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>las %1 últimas</translation>
    </message>
    <message>
        <source>word</source>
        <translation>la palabra</translation>
    </message>
    <message>
        <source>definition</source>
        <translation>la definición</translation>
    </message>
    <message>
        <source>entry %1: the %2 has %3 characters; a word list holds texts of at most %4</source>
        <translation>entrada %1: %2 tiene %3 caracteres; una lista de palabras contiene textos de como máximo %4</translation>
    </message>
    <message>
        <source>entry %1: the word is empty</source>
        <translation>entrada %1: la palabra está vacía</translation>
    </message>
    <message>
        <source>entry %1: %2 has %3 characters; the game plays words of at most %4</source>
        <translation>entrada %1: %2 tiene %3 caracteres; el juego juega palabras de como máximo %4</translation>
    </message>
    <message>
        <source>entry %1: %2 has no letter and no digit; no game can guess it</source>
        <translation>entrada %1: %2 no tiene ninguna letra ni cifra; ninguna partida puede adivinarla</translation>
    </message>
    <message>
        <source>duplicate word %1 at entries %2</source>
        <translation>palabra repetida %1 en las entradas %2</translation>
    </message>
    <message>
        <source>line %1: byte 0x%2 is not a Windows-1252 character</source>
        <translation>línea %1: el byte 0x%2 no es un carácter de Windows-1252</translation>
    </message>
    <message>
        <source>the file&apos;s text looks like UTF-8, not Windows-1252: accented letters will show as two or three wrong characters (import a UTF-8 text with &apos;hangman-wordlist import&apos;)</source>
        <translation>el texto del archivo parece UTF-8, no Windows-1252: las letras con tilde se verán como dos o tres caracteres erróneos (importa un texto UTF-8 con «hangman-wordlist import»)</translation>
    </message>
    <message>
        <source>line %1: byte 0x%2 is not UTF-8; it shows as the replacement character U+FFFD</source>
        <translation>línea %1: el byte 0x%2 no es UTF-8; se muestra como el carácter de sustitución U+FFFD</translation>
    </message>
    <message>
        <source>the words mix scripts whose letters look alike (Latin A, Greek Α, Cyrillic А); the board shows each script&apos;s letters on rows of their own</source>
        <translation>las palabras mezclan alfabetos cuyas letras se parecen (A latina, Α griega, А cirílica); el tablero muestra las letras de cada alfabeto en filas propias</translation>
    </message>
</context>
<context>
    <name>ListImport</name>
    <message>
        <source>&quot;%1…&quot; (%2 characters)</source>
        <translation>«%1…» (%2 caracteres)</translation>
    </message>
    <message>
        <source>%1, line %2: not %3 text</source>
        <translation>%1, línea %2: no es texto %3</translation>
    </message>
    <message>
        <source>%1, line %2: a double quote opens a field here that is never closed</source>
        <translation>%1, línea %2: unas comillas abren aquí un campo que nunca se cierra</translation>
    </message>
    <message>
        <source>%1 has one column: each line needs a word, then a tab, a comma or a semicolon, then its definition (a line may leave the definition out when others have one)</source>
        <translation>%1 tiene una sola columna: cada línea necesita una palabra, luego un tabulador, una coma o un punto y coma, y luego su definición (una línea puede omitir la definición si otras la tienen)</translation>
    </message>
    <message>
        <source> (columns separated by %1s)</source>
        <translation> (columnas separadas por: %1)</translation>
    </message>
    <message>
        <source>%1, line %2: %3 and %4 are taken for the names of the columns and left out</source>
        <translation>%1, línea %2: %3 y %4 se toman por los nombres de las columnas y se omiten</translation>
    </message>
    <message>
        <source>%1, line %2: no word; the line is left out</source>
        <translation>%1, línea %2: ninguna palabra; se omite la línea</translation>
    </message>
    <message>
        <source>1 line has more than two fields; the fields after the word are taken together as its definition</source>
        <translation>1 línea tiene más de dos campos; los campos que siguen a la palabra se juntan como su definición</translation>
    </message>
    <message>
        <source>%1 lines have more than two fields; the fields after the word are taken together as the definition</source>
        <translation>%1 líneas tienen más de dos campos; los campos que siguen a la palabra se juntan como la definición</translation>
    </message>
    <message>
        <source>%1, %2: %3 looks like the name of a column; it is written as an entry</source>
        <translation>%1, %2: %3 parece el nombre de una columna; se escribe como una entrada</translation>
    </message>
    <message>
        <source> (translation &quot;%1&quot;; left out: %2 marked inactive, %3 without text)</source>
        <translation> (traducción «%1»; omitidas: %2 marcadas como inactivas, %3 sin texto)</translation>
    </message>
    <message>
        <source>%1, %2: a double quote in its word or definition is written as an apostrophe; a word list holds no double quote</source>
        <translation>%1, %2: unas comillas en su palabra o definición se escriben como apóstrofo; una lista de palabras no contiene comillas</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>línea %1</translation>
    </message>
    <message>
        <source>entry %1 (line %2)</source>
        <translation>entrada %1 (línea %2)</translation>
    </message>
    <message>
        <source>%1, %2: a text of more than %3 characters; a word list holds none so long</source>
        <translation>%1, %2: un texto de más de %3 caracteres; una lista de palabras no contiene ninguno tan largo</translation>
    </message>
    <message>
        <source>read as %1</source>
        <translation>leído como %1</translation>
    </message>
    <message>
        <source>Imported from %1%2:</source>
        <translation>Importado de %1%2:</translation>
    </message>
    <message>
        <source>1 entry added.</source>
        <translation>1 entrada añadida.</translation>
    </message>
    <message>
        <source>%1 entries added.</source>
        <translation>%1 entradas añadidas.</translation>
    </message>
    <message>
        <source>the first row, taken for the names of the columns</source>
        <translation>la primera fila, tomada por los nombres de las columnas</translation>
    </message>
    <message>
        <source>1 entry the list already has, or the file has twice</source>
        <translation>1 entrada que la lista ya tiene, o que el archivo tiene dos veces</translation>
    </message>
    <message>
        <source>%1 entries the list already has, or the file has twice</source>
        <translation>%1 entradas que la lista ya tiene, o que el archivo tiene dos veces</translation>
    </message>
    <message>
        <source>1 line without a word</source>
        <translation>1 línea sin palabra</translation>
    </message>
    <message>
        <source>%1 lines without a word</source>
        <translation>%1 líneas sin palabra</translation>
    </message>
    <message>
        <source>1 entry marked inactive or without text</source>
        <translation>1 entrada marcada como inactiva o sin texto</translation>
    </message>
    <message>
        <source>%1 entries marked inactive or without text</source>
        <translation>%1 entradas marcadas como inactivas o sin texto</translation>
    </message>
    <message>
        <source>Left out: %1.</source>
        <translation>Omitido: %1.</translation>
    </message>
    <message>
        <source>1 entry whose double quotes became apostrophes</source>
        <translation>1 entrada cuyas comillas se convirtieron en apóstrofos</translation>
    </message>
    <message>
        <source>%1 entries whose double quotes became apostrophes</source>
        <translation>%1 entradas cuyas comillas se convirtieron en apóstrofos</translation>
    </message>
    <message>
        <source>1 entry with a text cut to %2 characters</source>
        <translation>1 entrada con un texto recortado a %2 caracteres</translation>
    </message>
    <message>
        <source>%1 entries with a text cut to %2 characters</source>
        <translation>%1 entradas con un texto recortado a %2 caracteres</translation>
    </message>
    <message>
        <source>Changed to fit a word list: %1.</source>
        <translation>Cambiado para caber en una lista de palabras: %1.</translation>
    </message>
    <message>
        <source>The new entries are not saved yet: Save keeps them, Cancel leaves them out.</source>
        <translation>Las entradas nuevas aún no están guardadas: Guardar las conserva, Cancelar las deja fuera.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Tamblor Hangman</source>
        <translation>Tamblor Hangman</translation>
    </message>
    <message>
        <source>Create New Word List</source>
        <translation>Crear lista de palabras nueva</translation>
    </message>
    <message>
        <source>Select Word List</source>
        <translation>Seleccionar lista de palabras</translation>
    </message>
    <message>
        <source>Restart Game</source>
        <translation>Reiniciar partida</translation>
    </message>
    <message>
        <source>Enable Hints</source>
        <translation>Activar pistas</translation>
    </message>
    <message>
        <source>When Shown</source>
        <translation>Cuándo mostrarlas</translation>
    </message>
    <message>
        <source>Enable Keyboard</source>
        <translation>Activar teclado</translation>
    </message>
    <message>
        <source>Accented letters count as plain letters</source>
        <translation>Contar las letras con tilde como simples</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Edit Word List</source>
        <translation>Editar lista de palabras</translation>
    </message>
    <message>
        <source>Transfer Words </source>
        <translation>Transferir palabras </translation>
    </message>
    <message>
        <source>How To Play </source>
        <translation>Cómo jugar </translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Temas de ayuda</translation>
    </message>
    <message>
        <source>Technical Support</source>
        <translation>Asistencia técnica</translation>
    </message>
    <message>
        <source>About Tamblor Hangman</source>
        <translation>Acerca de Tamblor Hangman</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>This word list contains words longer than 20 characters. These words will not be used while playing Hangman.</source>
        <translation>Esta lista de palabras contiene palabras de más de 20 caracteres. Estas palabras no se usarán al jugar.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Switch Application Language…</source>
        <translation>Cambiar el idioma de la aplicación…</translation>
    </message>
</context>
<context>
    <name>OldListConverter</name>
    <message>
        <source>%1 holds %2 records, but a word list holds at most %3; it was not changed</source>
        <translation>%1 contiene %2 registros, pero una lista de palabras contiene como máximo %3; no se modificó</translation>
    </message>
    <message>
        <source>the backup copy could not be written (%1)</source>
        <translation>no se pudo escribir la copia de seguridad (%1)</translation>
    </message>
    <message>
        <source>%1 is a word list of the current format already; it was not changed</source>
        <translation>%1 ya es una lista de palabras del formato actual; no se modificó</translation>
    </message>
</context>
<context>
    <name>PlayersDialog</name>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>&amp;Children who play on this computer:</source>
        <translation>&amp;Niños que juegan en este ordenador:</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Añadir…</translation>
    </message>
    <message>
        <source>&amp;Rename…</source>
        <translation>&amp;Renombrar…</translation>
    </message>
    <message>
        <source>Re&amp;move…</source>
        <translation>E&amp;liminar…</translation>
    </message>
    <message>
        <source>&amp;Play Now</source>
        <translation>&amp;Jugar ahora</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The name of the child:</source>
        <translation>El nombre del niño o de la niña:</translation>
    </message>
    <message>
        <source>There is already a player named %1.</source>
        <translation>Ya hay un jugador llamado %1.</translation>
    </message>
    <message>
        <source>The new name of %1:</source>
        <translation>El nombre nuevo de %1:</translation>
    </message>
    <message>
        <source>Remove %1 and every record of their games? This cannot be undone.</source>
        <translation>¿Eliminar a %1 y todos los registros de sus partidas? No se puede deshacer.</translation>
    </message>
</context>
<context>
    <name>ProgramVersion</name>
    <message>
        <source>Version %1.%2.%3 for %4</source>
        <translation>Versión %1.%2.%3 para %4</translation>
    </message>
</context>
<context>
    <name>ProgressMenu</name>
    <message>
        <source>Players…</source>
        <translation>Jugadores…</translation>
    </message>
    <message>
        <source>Progress Report…</source>
        <translation>Informe de progreso…</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
</context>
<context>
    <name>ProgressReport</name>
    <message>
        <source>Progress Report</source>
        <translation>Informe de progreso</translation>
    </message>
    <message>
        <source>No games have been recorded yet.</source>
        <translation>Aún no se ha registrado ninguna partida.</translation>
    </message>
    <message>
        <source>The class: words most missed</source>
        <translation>La clase: palabras más falladas</translation>
    </message>
    <message>
        <source>No word has been missed.</source>
        <translation>No se ha fallado ninguna palabra.</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palabra</translation>
    </message>
    <message>
        <source>Times missed</source>
        <translation>Veces fallada</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Niños</translation>
    </message>
    <message>
        <source>Last missed</source>
        <translation>Último fallo</translation>
    </message>
    <message>
        <source>Games played: %1, won: %2, lost: %3, given up: %4.</source>
        <translation>Partidas jugadas: %1, ganadas: %2, perdidas: %3, abandonadas: %4.</translation>
    </message>
    <message>
        <source>Words missed most</source>
        <translation>Palabras más falladas</translation>
    </message>
    <message>
        <source>Progress per list, week by week</source>
        <translation>Progreso por lista, semana a semana</translation>
    </message>
    <message>
        <source>week of %1: %2 of %3 won (%4%)</source>
        <translation>semana del %1: %2 de %3 ganadas (%4 %)</translation>
    </message>
    <message>
        <source>Computer,Child,List,Word,Result,Wrong guesses,Letters guessed,Played</source>
        <translation>Ordenador,Niño,Lista,Palabra,Resultado,Fallos,Letras probadas,Jugada</translation>
    </message>
    <message>
        <source>won</source>
        <translation>ganada</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>perdida</translation>
    </message>
    <message>
        <source>given up</source>
        <translation>abandonada</translation>
    </message>
</context>
<context>
    <name>ProgressReportWindow</name>
    <message>
        <source>Progress Report</source>
        <translation>Informe de progreso</translation>
    </message>
    <message>
        <source>Classroom Folder</source>
        <translation>Carpeta de la clase</translation>
    </message>
    <message>
        <source>Classroom &amp;folder:</source>
        <translation>&amp;Carpeta de la clase:</translation>
    </message>
    <message>
        <source>Classroom folder</source>
        <translation>Carpeta de la clase</translation>
    </message>
    <message>
        <source>None: this computer only</source>
        <translation>Ninguna: solo este ordenador</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>&amp;Elegir…</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Guardar como &amp;PDF…</translation>
    </message>
    <message>
        <source>Save as &amp;CSV…</source>
        <translation>Guardar como C&amp;SV…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>This computer&apos;s results could not be written into the classroom folder: %1</source>
        <translation>No se pudieron escribir los resultados de este ordenador en la carpeta de la clase: %1</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>PDF Documents (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>No se pudo guardar el informe como %1.</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Guardar como CSV</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>ProgressStore</name>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 no es un archivo.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made.</source>
        <translation>no se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt is not installed.</source>
        <translation>el controlador SQLite de Qt no está instalado.</translation>
    </message>
    <message>
        <source>the database cannot be read.</source>
        <translation>no se puede leer la base de datos.</translation>
    </message>
    <message>
        <source>it was written by a newer version of the program.</source>
        <translation>lo escribió una versión más reciente del programa.</translation>
    </message>
    <message>
        <source>The children&apos;s progress cannot be recorded: %1 The game goes on without recording it.</source>
        <translation>No se puede registrar el progreso de los niños: %1 El juego sigue sin registrarlo.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Enter a name for the new file</source>
        <translation>Escribe un nombre para el archivo nuevo</translation>
    </message>
    <message>
        <source>This copy of the program has no speech. Install the packages speech-dispatcher, speech-dispatcher-espeak-ng and qt6-speech-speechd-plugin.</source>
        <translation>Esta copia del programa no tiene voz. Instale los paquetes speech-dispatcher, speech-dispatcher-espeak-ng y qt6-speech-speechd-plugin.</translation>
    </message>
    <message>
        <source>No voice for the language of this list (%1). Install espeak-ng&apos;s voices for speech-dispatcher: the package speech-dispatcher-espeak-ng.</source>
        <translation>No hay ninguna voz para el idioma de esta lista (%1). Instale las voces de espeak-ng para speech-dispatcher: el paquete speech-dispatcher-espeak-ng.</translation>
    </message>
    <message>
        <source>The speech service is not running or has no voices. Install the packages speech-dispatcher, speech-dispatcher-espeak-ng and qt6-speech-speechd-plugin, and check that the computer has a sound device.</source>
        <translation>El servicio de voz no está en marcha o no tiene voces. Instale los paquetes speech-dispatcher, speech-dispatcher-espeak-ng y qt6-speech-speechd-plugin, y compruebe que el ordenador tiene un dispositivo de sonido.</translation>
    </message>
</context>
<context>
    <name>ReadAloudControls</name>
    <message>
        <source>Read &amp;Aloud</source>
        <translation>&amp;Leer en voz alta</translation>
    </message>
    <message>
        <source>Say It Again</source>
        <translation>Repetir</translation>
    </message>
</context>
<context>
    <name>SayAgainButton</name>
    <message>
        <source>Say It Again</source>
        <translation>Repetir</translation>
    </message>
</context>
<context>
    <name>SorryDialog</name>
    <message>
        <source>SORRY !</source>
        <translation>¡LO SIENTO!</translation>
    </message>
    <message>
        <source>WORD:</source>
        <extracomment>End screen: the word that was not guessed, in capitals like the heading.</extracomment>
        <translation>PALABRA:</translation>
    </message>
    <message>
        <source>The word</source>
        <translation>La palabra</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <extracomment>End screen: the clue of the word, in capitals like the heading.</extracomment>
        <translation>DEFINICIÓN:</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definición</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TileSet</name>
    <message>
        <source>Letters</source>
        <translation>Letras</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Cifras</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The names of the groups of tiles on the board, such as &quot;Letters and digits&quot;.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Latin letters</source>
        <translation>Letras latinas</translation>
    </message>
    <message>
        <source>Greek letters</source>
        <translation>Letras griegas</translation>
    </message>
    <message>
        <source>Cyrillic letters</source>
        <translation>Letras cirílicas</translation>
    </message>
</context>
<context>
    <name>WelcomeDialog</name>
    <message>
        <source>Welcome to Tamblor Hangman</source>
        <translation>Bienvenido a Tamblor Hangman</translation>
    </message>
    <message>
        <source>Welcome to Tamblor Hangman. Before starting, you must open a word list. Select an option below.</source>
        <translation>Bienvenido a Tamblor Hangman. Antes de empezar, debes abrir una lista de palabras. Elige una opción.</translation>
    </message>
    <message>
        <source>Open the sample word list, %1</source>
        <extracomment>%1 is the file name of the sample list, &quot;WORDS.DAT&quot; or the language&apos;s own list</extracomment>
        <translation>Abrir la lista de palabras de ejemplo, %1</translation>
    </message>
    <message>
        <source>Select a word list to open</source>
        <translation>Seleccionar una lista de palabras para abrir</translation>
    </message>
    <message>
        <source>Create a new word list</source>
        <translation>Crear una lista de palabras nueva</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>For a child who cannot read yet: Game &gt; Read Aloud says each letter, the word and what it means, in the language of the list.</source>
        <translation>Para un niño que aún no sabe leer: Juego &gt; Leer en voz alta dice cada letra, la palabra y lo que significa, en el idioma de la lista.</translation>
    </message>
</context>
<context>
    <name>WhoIsPlayingDialog</name>
    <message>
        <source>Who is playing?</source>
        <translation>¿Quién juega?</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jugar</translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>%1 could not be converted to a word list, and it was not changed: %2</source>
        <translation>%1 no se pudo convertir en una lista de palabras, y no se modificó: %2</translation>
    </message>
    <message>
        <source>This file does not appear to be in the current word list format. It might be from an older version of Tamblor Hangman or Lexiwend. The software will attempt to automatically update it. A backup copy will be saved as %1. If errors occur after this update, exit the program and restore your old file from %2</source>
        <translation>Este archivo no parece tener el formato actual de lista de palabras. Puede ser de una versión antigua de Tamblor Hangman o de Lexiwend. El programa intentará actualizarlo automáticamente. Se guardará una copia de seguridad como %1. Si se producen errores después de esta actualización, sal del programa y restaura tu archivo antiguo a partir de %2</translation>
    </message>
    <message>
        <source>%1 holds bytes that are not UTF-8 text (the first on line %2, byte 0x%3). They show as the replacement character �, and saving the list keeps that character in their place.</source>
        <translation>%1 contiene bytes que no son texto UTF-8 (el primero en la línea %2, byte 0x%3). Se muestran como el carácter de sustitución �, y al guardar la lista ese carácter queda en su lugar.</translation>
    </message>
</context>
<context>
    <name>WordListBox</name>
    <message>
        <source>Word List</source>
        <extracomment>The list of the words of the file being edited.</extracomment>
        <translation>Lista de palabras</translation>
    </message>
    <message>
        <source>Type the beginning of a word to find it in the list</source>
        <translation>Escribe el principio de una palabra para encontrarla en la lista</translation>
    </message>
</context>
<context>
    <name>WordListFormat</name>
    <message>
        <source>%1 is %2 bytes, too large for a word list: %3</source>
        <translation>%1 ocupa %2 bytes, demasiado para una lista de palabras: %3</translation>
    </message>
    <message>
        <source>%1 holds more bytes than a word list can: %2</source>
        <translation>%1 contiene más bytes de los que puede una lista de palabras: %2</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is a device, a pipe or a socket); only regular files are read</source>
        <translation>%1 no es un archivo normal (es un dispositivo, una tubería o un socket); solo se leen archivos normales</translation>
    </message>
    <message>
        <source>%1: the folder does not exist</source>
        <translation>%1: la carpeta no existe</translation>
    </message>
    <message>
        <source>%1 changed while it was opened</source>
        <translation>%1 cambió mientras se abría</translation>
    </message>
    <message>
        <source>%1 is a folder; nothing was written</source>
        <translation>%1 es una carpeta; no se escribió nada</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is a device, a pipe or a socket); nothing was written</source>
        <translation>%1 no es un archivo normal (es un dispositivo, una tubería o un socket); no se escribió nada</translation>
    </message>
    <message>
        <source>%1 is not a word list, nor a list of the old fixed-record format; it was not changed</source>
        <translation>%1 no es una lista de palabras, ni una lista del antiguo formato de registros fijos; no se modificó</translation>
    </message>
    <message>
        <source> and 1 other</source>
        <translation> y 1 más</translation>
    </message>
    <message>
        <source> and %1 others</source>
        <translation> y %1 más</translation>
    </message>
    <message>
        <source>%1 cannot be saved: the folder %2 does not exist</source>
        <translation>%1 no se puede guardar: la carpeta %2 no existe</translation>
    </message>
    <message>
        <source>%1 cannot be saved: no file can be written in the folder %2 (%3)</source>
        <translation>%1 no se puede guardar: no se puede escribir ningún archivo en la carpeta %2 (%3)</translation>
    </message>
    <message>
        <source>A word list holds at most %1 entries; this one has %2. Delete some entries before saving.</source>
        <translation>Una lista de palabras contiene como máximo %1 entradas; esta tiene %2. Borra algunas entradas antes de guardar.</translation>
    </message>
    <message>
        <source>a word list file is at most %1 bytes</source>
        <translation>un archivo de lista de palabras ocupa como máximo %1 bytes</translation>
    </message>
    <message>
        <source>%1 is no word list: it holds a field longer than any text of a list (at most 32767 characters, %2 bytes); it was read no further</source>
        <translation>%1 no es una lista de palabras: contiene un campo más largo que cualquier texto de una lista (como máximo 32767 caracteres, %2 bytes); no se siguió leyendo</translation>
    </message>
    <message>
        <source>word</source>
        <translation>su palabra</translation>
    </message>
    <message>
        <source>definition</source>
        <translation>su definición</translation>
    </message>
    <message>
        <source>Entry %1 cannot be saved: its %2 takes %3 bytes, and a text of a word list takes at most %4 (32767 characters); nothing was written. Shorten it before saving.</source>
        <translation>La entrada %1 no se puede guardar: %2 ocupa %3 bytes, y un texto de una lista de palabras ocupa como máximo %4 (32767 caracteres); no se escribió nada. Acórtalo antes de guardar.</translation>
    </message>
    <message>
        <source>%1 cannot be saved: the list takes %2 bytes, and a word list file is at most %3 bytes (its characters take several bytes each); nothing was written. Delete some entries or shorten their texts.</source>
        <translation>%1 no se puede guardar: la lista ocupa %2 bytes, y un archivo de lista de palabras ocupa como máximo %3 bytes (cada uno de sus caracteres ocupa varios bytes); no se escribió nada. Borra algunas entradas o acorta sus textos.</translation>
    </message>
</context>
<context>
    <name>WordListFormat::ListStream</name>
    <message>
        <source>%1 is no word list: it holds more than %2 entries, the most a list holds; it was read no further</source>
        <translation>%1 no es una lista de palabras: contiene más de %2 entradas, el máximo de una lista; no se siguió leyendo</translation>
    </message>
</context>
<context>
    <name>WordListTool</name>
    <message>
        <source>%1, %2: %3 has more than %4 characters; the game never plays it</source>
        <translation>%1, %2: %3 tiene más de %4 caracteres; el juego nunca la juega</translation>
    </message>
    <message>
        <source>%1, %2: %3 has no letter and no digit; no game can guess it</source>
        <translation>%1, %2: %3 no tiene ninguna letra ni cifra; ninguna partida puede adivinarla</translation>
    </message>
    <message>
        <source>%1, %2: %3 is the word of %4 again</source>
        <translation>%1, %2: %3 es otra vez la palabra de %4</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>la entrada estándar</translation>
    </message>
    <message>
        <source>%1 exists; give --force to replace it</source>
        <translation>%1 existe; usa --force para reemplazarlo</translation>
    </message>
    <message>
        <source>bad separator %1: --separator takes tab, comma or semicolon</source>
        <translation>separador incorrecto %1: --separator admite tab, comma o semicolon</translation>
    </message>
    <message>
        <source>--separator tells how the columns of a table are separated; %1 is a KVTML document</source>
        <translation>--separator indica cómo se separan las columnas de una tabla; %1 es un documento KVTML</translation>
    </message>
    <message>
        <source>--translation chooses a translation of a KVTML document; %1 is a text</source>
        <translation>--translation elige una traducción de un documento KVTML; %1 es un texto</translation>
    </message>
    <message>
        <source>nothing was written to %1</source>
        <translation>no se escribió nada en %1</translation>
    </message>
    <message>
        <source>%1 gives no words%2; nothing was written</source>
        <translation>%1 no da ninguna palabra%2; no se escribió nada</translation>
    </message>
    <message>
        <source>This word list does not contain any words. It will not be saved.</source>
        <translation>Esta lista de palabras no contiene ninguna palabra. No se guardará.</translation>
    </message>
    <message>
        <source>%1 holds %2 words, but a word list holds at most %3; nothing was written</source>
        <translation>%1 contiene %2 palabras, pero una lista de palabras contiene como máximo %3; no se escribió nada</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>%1: %2 written</source>
        <translation>%1: %2 escritas</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 entrada</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 entradas</translation>
    </message>
    <message>
        <source>replace LIST.DAT if it exists</source>
        <translation>reemplaza LIST.DAT si existe</translation>
    </message>
    <message>
        <source>what separates the columns of a table</source>
        <translation>lo que separa las columnas de una tabla</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>the KVTML translation to import</source>
        <translation>la traducción KVTML que se importa</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>0 (not a number)</source>
        <translation>0 (no es un número)</translation>
    </message>
    <message>
        <source>Longest word length: %1</source>
        <translation>Longitud de la palabra más larga: %1</translation>
    </message>
    <message>
        <source>Longest definition length: %1</source>
        <translation>Longitud de la definición más larga: %1</translation>
    </message>
    <message>
        <source>Entry count: %1</source>
        <translation>Número de entradas: %1</translation>
    </message>
    <message>
        <source>Pairs in the file: %1</source>
        <translation>Pares en el archivo: %1</translation>
    </message>
    <message>
        <source>(not a number)</source>
        <translation>(no es un número)</translation>
    </message>
    <message>
        <source>%1: current word list format</source>
        <translation>%1: formato actual de lista de palabras</translation>
    </message>
    <message>
        <source>header: longest word %1, longest definition %2, entry count %3; %4 in the file</source>
        <translation>cabecera: palabra más larga %1, definición más larga %2, número de entradas %3; %4 en el archivo</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>1 par</translation>
    </message>
    <message>
        <source>%1 pairs</source>
        <translation>%1 pares</translation>
    </message>
    <message>
        <source>problem: </source>
        <translation>problema: </translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>No se encontró ningún problema.</translation>
    </message>
    <message>
        <source>1 problem found.</source>
        <translation>Se encontró 1 problema.</translation>
    </message>
    <message>
        <source>%1 problems found.</source>
        <translation>Se encontraron %1 problemas.</translation>
    </message>
    <message>
        <source>entry %1: a character that KVTML cannot hold (a control character) was left out of its word or definition</source>
        <translation>entrada %1: un carácter que KVTML no puede contener (un carácter de control) se omitió de su palabra o definición</translation>
    </message>
    <message>
        <source>entry %1: a tab in its word or definition was written as a space</source>
        <translation>entrada %1: un tabulador en su palabra o definición se escribió como un espacio</translation>
    </message>
    <message>
        <source>%1 is already Windows-1252 text; nothing was changed.</source>
        <translation>%1 ya es texto Windows-1252; no se cambió nada.</translation>
    </message>
    <message>
        <source>%1 holds characters that Windows-1252 cannot: %2; nothing was changed</source>
        <translation>%1 contiene caracteres que Windows-1252 no puede contener: %2; no se cambió nada</translation>
    </message>
    <message>
        <source>Converted %1 to Windows-1252 text</source>
        <translation>%1 convertido a texto Windows-1252</translation>
    </message>
    <message>
        <source>convert rewrites a file in place; it does not read standard input</source>
        <translation>convert reescribe un archivo en su sitio; no lee la entrada estándar</translation>
    </message>
    <message>
        <source>%1 is already in the current format; nothing was changed.</source>
        <translation>%1 ya tiene el formato actual; no se cambió nada.</translation>
    </message>
    <message>
        <source>converting %1 failed, and it was not changed: %2</source>
        <translation>la conversión de %1 falló, y no se modificó: %2</translation>
    </message>
    <message>
        <source>Converted %1 to the current format; the old file is kept in %2</source>
        <translation>%1 convertido al formato actual; el archivo antiguo se conserva en %2</translation>
    </message>
    <message>
        <source>print the header numbers and every entry as read</source>
        <translation>muestra los números de la cabecera y cada entrada tal como se leen</translation>
    </message>
    <message>
        <source>print JSON</source>
        <translation>muestra JSON</translation>
    </message>
    <message>
        <source>report problems a game meets: header numbers, too few words,
long words, words with nothing to guess (no letter, no digit),
texts longer than a list holds, duplicates, text that is not
Windows-1252</source>
        <translation>informa de los problemas que encuentra una partida: números de la
cabecera, muy pocas palabras, palabras largas, palabras sin nada que
adivinar (ni letra ni cifra), textos más largos de lo que contiene una
lista, repeticiones, texto que no es Windows-1252</translation>
    </message>
    <message>
        <source>print the list as UTF-8 lines &quot;word&lt;TAB&gt;definition&quot;; a tab
inside a word or definition is written as a space (with a
warning), since it would split the line on import. --kvtml
prints a KVTML 2 document instead: one translation, the
definitions as comments; a control character, which XML cannot
hold, is left out (with a warning)</source>
        <translation>muestra la lista como líneas UTF-8 «palabra&lt;TAB&gt;definición»; un
tabulador dentro de una palabra o definición se escribe como un
espacio (con un aviso), ya que partiría la línea al importar. --kvtml
muestra en su lugar un documento KVTML 2: una traducción, las
definiciones como comentarios; un carácter de control, que XML no
puede contener, se omite (con un aviso)</translation>
    </message>
    <message>
        <source>print KVTML</source>
        <translation>muestra KVTML</translation>
    </message>
    <message>
        <source>convert a list of the old fixed-record format in place, as the
game does, keeping the old file as the backup named below; a
file that is not an old list is refused and not changed.
--windows-1252 rewrites a list saved as UTF-8 in Windows-1252,
for older copies of the program, when that holds all its
characters (else it names those it cannot and changes nothing)</source>
        <translation>convierte en su sitio una lista del antiguo formato de registros
fijos, como hace el juego, conservando el archivo antiguo como la
copia de seguridad nombrada abajo; un archivo que no es una lista
antigua se rechaza y no se modifica.
--windows-1252 reescribe en Windows-1252 una lista guardada en UTF-8,
para copias antiguas del programa, cuando este contiene todos sus
caracteres (si no, nombra los que no puede y no cambia nada)</translation>
    </message>
    <message>
        <source>rewrite a UTF-8 list in Windows-1252</source>
        <translation>reescribe una lista UTF-8 en Windows-1252</translation>
    </message>
    <message>
        <source>Usage: hangman-wordlist COMMAND [OPTIONS] ARGUMENTS

Reads, checks and writes Tamblor Hangman word lists (.DAT files). A FILE to read may be
&quot;-&quot; for standard input; only regular files are read by name.

Commands:
</source>
        <translation>Uso: hangman-wordlist COMMAND [OPTIONS] ARGUMENTS

Lee, comprueba y escribe listas de palabras de Tamblor Hangman (archivos .DAT). Un FILE que se
lee puede ser «-» para la entrada estándar; por su nombre solo se leen archivos normales.

Órdenes:
</translation>
    </message>
    <message>
        <source>  --help                      print this help
  --version                   print the version of the program

show, export and check never change a file. A conversion keeps the old file as
%1
where the game keeps it too; each conversion replaces the copy of the one before.

Exit status:
  0  success (check: no problems found)
  1  check found problems
  2  error: bad arguments, a file that cannot be read or written, or a file that is
     not a word list
  3  the file is of the old fixed-record format and was not changed
</source>
        <translation>  --help                      muestra esta ayuda
  --version                   muestra la versión del programa

show, export y check nunca cambian un archivo. Una conversión conserva el archivo antiguo como
%1
donde también lo conserva el juego; cada conversión reemplaza la copia de la anterior.

Estado de salida:
  0  éxito (check: no se encontró ningún problema)
  1  check encontró problemas
  2  error: argumentos incorrectos, un archivo que no se puede leer o escribir, o un archivo que
     no es una lista de palabras
  3  el archivo tiene el antiguo formato de registros fijos y no se modificó
</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>aviso: %1</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>nota: %1</translation>
    </message>
    <message>
        <source>&quot;%1…&quot; (%2 characters)</source>
        <translation>«%1…» (%2 caracteres)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot; (see hangman-wordlist --help)</source>
        <translation>orden desconocida «%1» (consulta hangman-wordlist --help)</translation>
    </message>
    <message>
        <source>unknown option %1 for %2 (see hangman-wordlist --help)</source>
        <translation>opción desconocida %1 para %2 (consulta hangman-wordlist --help)</translation>
    </message>
    <message>
        <source>usage: hangman-wordlist %1</source>
        <translation>uso: hangman-wordlist %1</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: no existe el archivo</translation>
    </message>
    <message>
        <source>%1 is of the old fixed-record format and was not changed; &apos;hangman-wordlist convert&apos; converts it</source>
        <translation>%1 tiene el antiguo formato de registros fijos y no se modificó; «hangman-wordlist convert» lo convierte</translation>
    </message>
    <message>
        <source>%1 is a symbolic link to a file that does not exist; nothing was written</source>
        <translation>%1 es un enlace simbólico a un archivo que no existe; no se escribió nada</translation>
    </message>
    <message>
        <source>unknown encoding %1: --encoding takes one of %2</source>
        <translation>codificación desconocida %1: --encoding admite una de %2</translation>
    </message>
    <message>
        <source>--encoding tells how a table is encoded; %1 is a KVTML document, which says so itself</source>
        <translation>--encoding indica cómo está codificada una tabla; %1 es un documento KVTML, que lo dice él mismo</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text; if it was saved in a legacy code page, name it with --encoding, as in --encoding %2</source>
        <translation>%1 no es texto UTF-8; si se guardó en una página de códigos antigua, nómbrala con --encoding, como en --encoding %2</translation>
    </message>
    <message>
        <source>write LIST.DAT from FILE, in FILE&apos;s order: a table of words and
their definitions (tab-separated text or CSV as spreadsheets
save them, in UTF-8, in UTF-16 with its byte order mark, or in
the legacy code page --encoding names: windows-1250 to 1258,
ISO-8859-1 to 15; a first row of column names is left out), or
a KVTML document (version 2 or 1), whose entries give the text
of one translation as the word and its comment as the definition. The columns are
told by the content; --separator tab, comma or semicolon names
them. --translation ID chooses a KVTML translation (default: the
first of the file). Entries marked inactive and entries without
text are left out. Texts in any alphabet are kept: a list that
Windows-1252 cannot hold is written as UTF-8. An existing
LIST.DAT is replaced only with --force; a symbolic link that
leads to no file never. Warns about duplicate words, words the
game never plays, and double quotes, which a list holds as
apostrophes</source>
        <translation>escribe LIST.DAT a partir de FILE, en el orden de FILE: una tabla de
palabras y sus definiciones (texto separado por tabuladores o CSV tal
como los guardan las hojas de cálculo, en UTF-8, en UTF-16 con su marca
de orden de bytes, o en la página de códigos antigua que nombra
--encoding: windows-1250 a 1258, ISO-8859-1 a 15; se omite una primera
fila de nombres de columnas), o un documento KVTML (versión 2 o 1),
cuyas entradas dan el texto de una traducción como palabra y su
comentario como definición. Las columnas se reconocen por el contenido;
--separator tab, comma o semicolon las nombra. --translation ID elige
una traducción KVTML (por defecto: la primera del archivo). Se omiten
las entradas marcadas como inactivas y las entradas sin texto. Se
conservan los textos de cualquier alfabeto: una lista que Windows-1252
no puede contener se escribe en UTF-8. Un LIST.DAT existente solo se
reemplaza con --force; un enlace simbólico que no lleva a ningún
archivo, nunca. Avisa de palabras repetidas, palabras que el juego
nunca juega y comillas, que una lista guarda como apóstrofos</translation>
    </message>
    <message>
        <source>the legacy code page of a table</source>
        <translation>la página de códigos antigua de una tabla</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>%1, %2 (set for the list)</source>
        <translation>%1, %2 (fijado para la lista)</translation>
    </message>
    <message>
        <source>%1, %2 (told by its letters)</source>
        <translation>%1, %2 (deducido de sus letras)</translation>
    </message>
    <message>
        <source>%1, %2 (the desktop&apos;s)</source>
        <translation>%1, %2 (el del escritorio)</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Idioma: %1</translation>
    </message>
</context>
<context>
    <name>WordPanel</name>
    <message>
        <source>Word</source>
        <extracomment>The word on the board being guessed, letter by letter.</extracomment>
        <translation>Palabra</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Tamblor Hangman</source>
        <translation>Tamblor Hangman</translation>
    </message>
</context>
</TS>
