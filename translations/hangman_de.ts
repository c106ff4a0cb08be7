<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Tamblor Hangman</source>
        <translation>Über Tamblor Hangman</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Programmsymbol</translation>
    </message>
    <message>
        <source>Tamblor Hangman</source>
        <translation>Tamblor Hangman</translation>
    </message>
    <message>
        <source>Copyright © 2026 Zentaric. This program is free software under the GNU General Public License, version 3 or later; it comes with no warranty.</source>
        <translation>Copyright © 2026 Zentaric. Dieses Programm ist freie Software unter der GNU General Public License, Version 3 oder später; es wird ohne jede Gewährleistung geliefert.</translation>
    </message>
    <message>
        <source>Zentaric</source>
        <translation>Zentaric</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>  arithmetic [OPTIONEN] LISTE.DAT  hängt Rechenaufgaben an LISTE.DAT an (eine neue Liste, wenn
                              es sie nicht gibt): das Ergebnis ist das Wort („12“), die
                              Aufgabe die Erklärung („3 x 4“); die Liste wird in
                              Eingabereihenfolge gespeichert. Das Spiel spielt eine solche
                              Liste mit Ziffernfeldern; die Hilfeseite „Rechenlisten“
                              (Hilfe im Spiel oder F1 im Fenster „Rechenaufgaben
                              hinzufügen“ des Editors) erklärt mehr
      --addition, --subtraction, --multiplication, --division
                              die Rechenarten (alle vier, wenn keine genannt ist)
      --from N, --to N        der Bereich beider Zahlen (Vorgabe 1 bis 10), in beliebiger
                              Reihenfolge; 2,5 zählt als 2 und 3,5 als 4
      --all                   jedes Zahlenpaar des Bereichs (die Vorgabe)
      --random N              N zufällige Paare für jede Rechenart
      --seed N                zieht für dasselbe N dieselben Paare
      --negative              erlaubt Subtraktionen mit negativem Ergebnis
      --fractions             erlaubt Divisionen mit Rest („7 ÷ 2“ ergibt „3 1/2“)
</translation>
    </message>
    <message>
        <source>bad range %1 to %2: each end must be a number from -32768 to 32767; nothing was written</source>
        <translation>falscher Bereich %1 bis %2: jedes Ende muss eine Zahl von -32768 bis 32767 sein; nichts wurde geschrieben</translation>
    </message>
    <message>
        <source>--all and --random exclude each other; nothing was written</source>
        <translation>--all und --random schließen einander aus; nichts wurde geschrieben</translation>
    </message>
    <message>
        <source>bad count %1: --random takes a whole number from 1 to %2; nothing was written</source>
        <translation>falsche Anzahl %1: --random verlangt eine ganze Zahl von 1 bis %2; nichts wurde geschrieben</translation>
    </message>
    <message>
        <source>bad seed %1: --seed takes a whole number from 0 to 4294967295</source>
        <translation>falscher Startwert %1: --seed verlangt eine ganze Zahl von 0 bis 4294967295</translation>
    </message>
    <message>
        <source>%1 is a folder, not a word list</source>
        <translation>%1 ist ein Ordner, keine Wortliste</translation>
    </message>
    <message>
        <source>%1 is of the old fixed-record format and was not changed; &apos;hangman-wordlist convert&apos; converts it</source>
        <translation>%1 hat das alte Format mit festen Datensätzen und wurde nicht geändert; „hangman-wordlist convert“ wandelt es um</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 Nothing was written to %2.</source>
        <translation>%1 Nichts wurde nach %2 geschrieben.</translation>
    </message>
    <message>
        <source>no problem can be made from the range %1 to %2; nothing was written</source>
        <translation>aus dem Bereich %1 bis %2 lässt sich keine Aufgabe bilden; nichts wurde geschrieben</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1: %2 problems added, %3 entries written</source>
        <translation>%1: %2 Aufgaben hinzugefügt, %3 Einträge geschrieben</translation>
    </message>
</context>
<context>
    <name>ArithmeticProblems</name>
    <message>
        <source>Overflow: the answer of %1 is outside -32768 to 32767.</source>
        <translation>Überlauf: das Ergebnis von %1 liegt außerhalb von -32768 bis 32767.</translation>
    </message>
    <message>
        <source>A word list holds at most %1 entries.</source>
        <translation>Eine Wortliste fasst höchstens %1 Einträge.</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>Guess the word, one letter at a time!</source>
        <translation>Errate das Wort, Buchstabe für Buchstabe!</translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>Show Hint</source>
        <translation>Tipp zeigen</translation>
    </message>
    <message>
        <source>Choose a word list: Game → Select Word List</source>
        <translation>Wähle eine Wortliste: Spiel → Wortliste wählen</translation>
    </message>
    <message>
        <source>Word list in use</source>
        <translation>Aktuelle Wortliste</translation>
    </message>
    <message>
        <source>Game board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Aufgabe</translation>
    </message>
</context>
<context>
    <name>ClassroomFile</name>
    <message>
        <source>it is too large.</source>
        <translation>sie ist zu groß.</translation>
    </message>
    <message>
        <source>it is damaged or was not copied whole.</source>
        <translation>sie ist beschädigt oder wurde nicht ganz kopiert.</translation>
    </message>
    <message>
        <source>it holds no results of this program.</source>
        <translation>sie enthält keine Ergebnisse dieses Programms.</translation>
    </message>
    <message>
        <source>it was written by a newer version of the program.</source>
        <translation>sie wurde von einer neueren Version des Programms geschrieben.</translation>
    </message>
    <message>
        <source>%1 was skipped: %2</source>
        <translation>%1 wurde übersprungen: %2</translation>
    </message>
</context>
<context>
    <name>CongratsDialog</name>
    <message>
        <source>CONGRATULATIONS !</source>
        <translation>GLÜCKWUNSCH !</translation>
    </message>
    <message>
        <source>WORD:</source>
        <extracomment>End screen: the word that was guessed, in capitals like the heading.</extracomment>
        <translation>WORT:</translation>
    </message>
    <message>
        <source>The word</source>
        <translation>Das Wort</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <extracomment>End screen: the clue of the word, in capitals like the heading.</extracomment>
        <translation>ERKLÄRUNG:</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Erklärung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CreateNewList</name>
    <message>
        <source>Create a New Word List</source>
        <translation>Neue Wortliste anlegen</translation>
    </message>
    <message>
        <source>Create by &amp;entering words</source>
        <translation>Durch &amp;Eingeben von Wörtern anlegen</translation>
    </message>
    <message>
        <source>Create by &amp;transferring words from another word list</source>
        <translation>Durch Über&amp;nehmen von Wörtern aus einer anderen Wortliste anlegen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>You must enter the name for the new file.</source>
        <translation>Du musst einen Namen für die neue Datei eingeben.</translation>
    </message>
    <message>
        <source>%1 already exists. Opening existing file.</source>
        <translation>%1 gibt es schon. Die vorhandene Datei wird geöffnet.</translation>
    </message>
    <message>
        <source>%1 is the word list being played, and the words are copied from it. Choose another name for the new word list.</source>
        <translation>%1 ist die Wortliste, mit der gerade gespielt wird, und die Wörter werden aus ihr kopiert. Wähle einen anderen Namen für die neue Wortliste.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Anlegen</translation>
    </message>
</context>
<context>
    <name>CustomWordListEditor</name>
    <message>
        <source>Type mismatch: %1</source>
        <translation>Typen passen nicht zusammen: %1</translation>
    </message>
    <message>
        <source>Word Transfer</source>
        <translation>Wörter übernehmen</translation>
    </message>
    <message>
        <source>Open &amp;Source Word List</source>
        <translation>&amp;Quell-Wortliste öffnen</translation>
    </message>
    <message>
        <source>Open &amp;Destination Word List</source>
        <translation>&amp;Ziel-Wortliste öffnen</translation>
    </message>
    <message>
        <source>Save In &amp;Alphabetical Order</source>
        <translation>In &amp;alphabetischer Reihenfolge speichern</translation>
    </message>
    <message>
        <source>Save In &amp;Entry Order</source>
        <translation>In &amp;Eingabereihenfolge speichern</translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation>S&amp;peichern</translation>
    </message>
    <message>
        <source>Save and E&amp;xit</source>
        <translation>Speichern und &amp;beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Source Word List:</source>
        <translation>Quell-Wortliste:</translation>
    </message>
    <message>
        <source>Destination Word List:</source>
        <translation>Ziel-Wortliste:</translation>
    </message>
    <message>
        <source>S&amp;ource</source>
        <translation>&amp;Quelle</translation>
    </message>
    <message>
        <source>Des&amp;tination</source>
        <translation>&amp;Ziel</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>The changes to %1 are not saved. Save them before %2 is opened?</source>
        <translation>Die Änderungen an %1 sind nicht gespeichert. Sollen sie gespeichert werden, bevor %2 geöffnet wird?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Source file name must be different than destination file name.</source>
        <translation>Der Name der Quelldatei muss sich vom Namen der Zieldatei unterscheiden.</translation>
    </message>
    <message>
        <source>Destination file name must be different than source file name.</source>
        <translation>Der Name der Zieldatei muss sich vom Namen der Quelldatei unterscheiden.</translation>
    </message>
    <message>
        <source>You must select a destination word list.</source>
        <translation>Du musst eine Ziel-Wortliste wählen.</translation>
    </message>
    <message>
        <source>You must select a source word list.</source>
        <translation>Du musst eine Quell-Wortliste wählen.</translation>
    </message>
    <message>
        <source>This word is not in the source database.</source>
        <translation>Dieses Wort steht nicht in der Quell-Wortliste.</translation>
    </message>
    <message>
        <source>A word list holds at most %1 entries: the destination has %2, so these %3 words were not added.</source>
        <translation>Eine Wortliste fasst höchstens %1 Einträge: das Ziel hat %2, darum wurden diese %3 Wörter nicht hinzugefügt.</translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> und %n weiteres</numerusform>
            <numerusform> und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>The destination already holds %1. It now holds them twice; Delete removes a word added by mistake.</source>
        <translation>Das Ziel enthält %1 bereits. Jetzt steht es doppelt darin; mit Löschen entfernst du ein versehentlich hinzugefügtes Wort.</translation>
    </message>
    <message>
        <source>This word list does not contain any words. It will not be saved.</source>
        <translation>Diese Wortliste enthält keine Wörter. Sie wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>DatabaseEditor</name>
    <message>
        <source>Word List Editor</source>
        <translation>Wortlisten-Editor</translation>
    </message>
    <message>
        <source>Word &amp;List</source>
        <extracomment>The list of words being edited (a word list file), not a list in general.</extracomment>
        <translation>Wort&amp;liste</translation>
    </message>
    <message>
        <source>&amp;Word</source>
        <extracomment>The word to be guessed in the game, as one entry of the list.</extracomment>
        <translation>&amp;Wort</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>De&amp;finition</source>
        <extracomment>The clue shown for the word: a short explanation a child reads.</extracomment>
        <translation>&amp;Erklärung</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Erklärung</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Save and Exit</source>
        <translation>&amp;Sichern + Ende</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Save In &amp;Alphabetical Order</source>
        <translation>In &amp;alphabetischer Reihenfolge speichern</translation>
    </message>
    <message>
        <source>Save In &amp;Entry Order</source>
        <translation>In &amp;Eingabereihenfolge speichern</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save and E&amp;xit</source>
        <translation>Speichern und &amp;beenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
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
        <translation>Ein&amp;fügen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles aus&amp;wählen</translation>
    </message>
    <message>
        <source>Add &amp;Math Functions</source>
        <translation>&amp;Rechenaufgaben hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Typen passen nicht zusammen</translation>
    </message>
    <message>
        <source>A word list holds at most %1 entries, and this one is full. Delete an entry before adding another.</source>
        <translation>Eine Wortliste fasst höchstens %1 Einträge, und diese ist voll. Lösche einen Eintrag, bevor du einen neuen hinzufügst.</translation>
    </message>
    <message>
        <source>No word list file is open, so these words cannot be saved.</source>
        <translation>Es ist keine Wortlisten-Datei geöffnet, darum können diese Wörter nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>This word list does not contain any words. It will not be saved.</source>
        <translation>Diese Wortliste enthält keine Wörter. Sie wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>Error loading from file.</source>
        <translation>Fehler beim Laden aus der Datei.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>%1 was not opened: %2</source>
        <translation>%1 wurde nicht geöffnet: %2</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>button: change the chosen entry</comment>
        <translation>&amp;Ändern</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>menu of undo, cut, copy and paste</comment>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importieren…</translation>
    </message>
    <message>
        <source>Line %1 is not %2 text.</source>
        <translation>Zeile %1 ist kein %2-Text.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>%1 was not imported: %2</source>
        <translation>%1 wurde nicht importiert: %2</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text: a spreadsheet saved it in a code page of its own. Choose the one that shows its letters right.</source>
        <translation>%1 ist kein UTF-8-Text: eine Tabellenkalkulation hat ihn in einer eigenen Codepage gespeichert. Wählen Sie die, in der seine Buchstaben richtig erscheinen.</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Kodierung</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>%1 was not imported:
%2</source>
        <translation>%1 wurde nicht importiert:
%2</translation>
    </message>
    <message>
        <source>%1 gives no words%2; nothing was imported.</source>
        <translation>%1 liefert keine Wörter%2; nichts wurde importiert.</translation>
    </message>
    <message>
        <source>With the %1 new entries of %2 the list would hold %3, but a word list holds at most %4 entries; nothing was imported.</source>
        <translation>Mit den %1 neuen Einträgen aus %2 hätte die Liste %3, aber eine Wortliste fasst höchstens %4 Einträge; nichts wurde importiert.</translation>
    </message>
    <message>
        <source>Langua&amp;ge</source>
        <translation>S&amp;prache</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Sa&amp;ve As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>The words of this list mix scripts whose letters look alike (Latin A, Greek Α, Cyrillic А), as in “%1”. The list was saved; the board shows the letters of each script on a row of their own, but a child may still take one for another.</source>
        <extracomment>After a save. %1 is a word of the list. The three letters in brackets are a Latin A, a Greek Alpha and a Cyrillic A: keep them as they are.</extracomment>
        <translation>Die Wörter dieser Liste mischen Schriften, deren Buchstaben gleich aussehen (lateinisches A, griechisches Α, kyrillisches А), etwa in „%1“. Die Liste wurde gespeichert; das Spielfeld zeigt die Buchstaben jeder Schrift in einer eigenen Reihe, aber ein Kind kann sie trotzdem verwechseln.</translation>
    </message>
    <message>
        <source>The words of this list mix scripts whose letters look alike (Latin A, Greek Α, Cyrillic А), as in “%1” and “%2”. The list was saved; the board shows the letters of each script on a row of their own, but a child may still take one for another.</source>
        <extracomment>After a save. %1 and %2 are words of the list. The three letters in brackets are a Latin A, a Greek Alpha and a Cyrillic A: keep them as they are.</extracomment>
        <translation>Die Wörter dieser Liste mischen Schriften, deren Buchstaben gleich aussehen (lateinisches A, griechisches Α, kyrillisches А), etwa in „%1“ und „%2“. Die Liste wurde gespeichert; das Spielfeld zeigt die Buchstaben jeder Schrift in einer eigenen Reihe, aber ein Kind kann sie trotzdem verwechseln.</translation>
    </message>
</context>
<context>
    <name>DialogPrompter</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
</context>
<context>
    <name>EditMathForm</name>
    <message>
        <source>Add Math Funtions To List</source>
        <translation>Rechenaufgaben zur Liste hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Additon</source>
        <translation>&amp;Addition</translation>
    </message>
    <message>
        <source>&amp;Subtraction</source>
        <translation>&amp;Subtraktion</translation>
    </message>
    <message>
        <source>&amp;Multiplication</source>
        <translation>&amp;Multiplikation</translation>
    </message>
    <message>
        <source>&amp;Division</source>
        <translation>&amp;Division</translation>
    </message>
    <message>
        <source>Numbers &amp;from</source>
        <translation>Zahlen &amp;von</translation>
    </message>
    <message>
        <source>Numbers from</source>
        <translation>Zahlen von</translation>
    </message>
    <message>
        <source>The first number of the range</source>
        <translation>Die erste Zahl des Bereichs</translation>
    </message>
    <message>
        <source>&amp;to</source>
        <translation>&amp;bis</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>The last number of the range</source>
        <translation>Die letzte Zahl des Bereichs</translation>
    </message>
    <message>
        <source>&amp;Include all possible combinations in this range..</source>
        <translation>Alle möglichen Kombinationen dieses Bereichs &amp;aufnehmen.</translation>
    </message>
    <message>
        <source>&amp;Randomly generate </source>
        <translation>&amp;Zufällig erzeugen: </translation>
    </message>
    <message>
        <source>Randomly generate</source>
        <translation>Zufällig erzeugen</translation>
    </message>
    <message>
        <source>combinations from this range for each selected operation.</source>
        <translation>Kombinationen aus diesem Bereich für jede gewählte Rechenart.</translation>
    </message>
    <message>
        <source>combinations from this </source>
        <translation>Kombinationen aus diesem </translation>
    </message>
    <message>
        <source>range for each selected operation.</source>
        <translation>Bereich für jede gewählte Rechenart.</translation>
    </message>
    <message>
        <source>Allow &amp;negative answers for subtraction</source>
        <translation>&amp;Negative Ergebnisse beim Subtrahieren erlauben</translation>
    </message>
    <message>
        <source>Allow fra&amp;ctions in answers for division</source>
        <translation>&amp;Brüche als Ergebnis beim Dividieren erlauben</translation>
    </message>
    <message>
        <source>Add F&amp;unctions</source>
        <translation>Aufgaben hinzu&amp;fügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Please enter a number</source>
        <translation>Bitte gib eine Zahl ein</translation>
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
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Index außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>Cancel was selected.</source>
        <translation>Abbrechen wurde gewählt.</translation>
    </message>
    <message>
        <source>Path/File access error: %1 (%2)</source>
        <translation>Fehler beim Zugriff auf Pfad/Datei: %1 (%2)</translation>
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
        <translation>%1 wurde von einem anderen Programm geändert, seit es hier geöffnet wurde.

Sollen die hier gezeigten Wörter es überschreiben? Wähle Nein, um die andere Fassung zu behalten; die hier gezeigten Wörter bleiben dann ungespeichert.</translation>
    </message>
</context>
<context>
    <name>GallowsPicture</name>
    <message>
        <source>Gallows</source>
        <translation>Galgen</translation>
    </message>
    <message>
        <source>%1 of %2 parts drawn</source>
        <translation>%1 von %2 Teilen gezeichnet</translation>
    </message>
</context>
<context>
    <name>GameBoard</name>
    <message>
        <source>Your word list has less than 2 words. You must select a word list with at least 2 words to play the game.</source>
        <translation>Deine Wortliste hat weniger als 2 Wörter. Du musst eine Wortliste mit mindestens 2 Wörtern wählen, um zu spielen.</translation>
    </message>
    <message>
        <source>Error in word list. Please select a different word list.</source>
        <translation>Fehler in der Wortliste. Bitte wähle eine andere Wortliste.</translation>
    </message>
    <message>
        <source>Not a number: OK leaves the setting as it is.</source>
        <translation>Keine Zahl: OK lässt die Einstellung, wie sie ist.</translation>
    </message>
    <message>
        <source>At most 10: the gallows has ten parts. OK sets 10, the hint always offered.</source>
        <translation>Höchstens 10: der Galgen hat zehn Teile. OK setzt 10, der Tipp wird immer angeboten.</translation>
    </message>
    <message>
        <source>At least 0: OK sets 0, which turns hints off.</source>
        <translation>Mindestens 0: OK setzt 0, das schaltet die Tipps aus.</translation>
    </message>
    <message>
        <source>How many guesses remaining when hints are enabled? (0 disables hints, for 10 they are always enabled)</source>
        <translation>Bei wie vielen übrigen Versuchen sollen Tipps erscheinen? (0 schaltet Tipps aus, bei 10 sind sie immer da)</translation>
    </message>
    <message>
        <source>The letters on the board have changed, so a new word has been chosen.</source>
        <translation>Die Buchstaben auf dem Spielfeld haben sich geändert, darum wurde ein neues Wort gewählt.</translation>
    </message>
</context>
<context>
    <name>GameRules</name>
    <message>
        <source>No hint in database for this word.</source>
        <translation>Für dieses Wort gibt es in der Liste keinen Tipp.</translation>
    </message>
</context>
<context>
    <name>HelpBook</name>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is too large to be a help file</source>
        <translation>es ist zu groß für eine Hilfedatei</translation>
    </message>
    <message>
        <source>it has no contents page</source>
        <translation>es hat keine Inhaltsseite</translation>
    </message>
</context>
<context>
    <name>HelpBundle</name>
    <message>
        <source>the header</source>
        <translation>der Kopf</translation>
    </message>
    <message>
        <source>the tree of files</source>
        <translation>der Dateibaum</translation>
    </message>
    <message>
        <source>a name</source>
        <translation>ein Name</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>eine Datei</translation>
    </message>
    <message>
        <source>it is not a sound help file: %1</source>
        <translation>es ist keine intakte Hilfedatei: %1</translation>
    </message>
    <message>
        <source>%1 lies outside the file</source>
        <translation>%1 liegt außerhalb der Datei</translation>
    </message>
    <message>
        <source>a file or folder has no usable name</source>
        <translation>eine Datei oder ein Ordner hat keinen brauchbaren Namen</translation>
    </message>
    <message>
        <source>it does not start as one</source>
        <translation>es beginnt nicht wie eine Hilfedatei</translation>
    </message>
    <message>
        <source>version %1 is not one that is read</source>
        <translation>Version %1 wird nicht gelesen</translation>
    </message>
    <message>
        <source>its header points into itself</source>
        <translation>sein Kopf zeigt in sich selbst</translation>
    </message>
    <message>
        <source>it has no folder at its root</source>
        <translation>es hat keinen Ordner an seiner Wurzel</translation>
    </message>
    <message>
        <source>a folder&apos;s files lie outside its tree</source>
        <translation>die Dateien eines Ordners liegen außerhalb seines Baums</translation>
    </message>
    <message>
        <source>it holds more files than any help</source>
        <translation>es enthält mehr Dateien als jede Hilfe</translation>
    </message>
    <message>
        <source>a file belongs to two folders</source>
        <translation>eine Datei gehört zu zwei Ordnern</translation>
    </message>
    <message>
        <source>a file&apos;s name is longer than any in a help file</source>
        <translation>ein Dateiname ist länger als jeder in einer Hilfedatei</translation>
    </message>
    <message>
        <source>%1 is marked in a way that is not read</source>
        <translation>%1 ist auf eine Weise markiert, die nicht gelesen wird</translation>
    </message>
    <message>
        <source>%1 is compressed</source>
        <translation>%1 ist komprimiert</translation>
    </message>
    <message>
        <source>its files share their bytes</source>
        <translation>seine Dateien teilen sich ihre Bytes</translation>
    </message>
    <message>
        <source>it holds two files named %1</source>
        <translation>es enthält zwei Dateien namens %1</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>The help could not be found. It was looked for here:
%1</source>
        <translation>Die Hilfe wurde nicht gefunden. Gesucht wurde hier:
%1</translation>
    </message>
    <message>
        <source>The help could not be opened: %1 is damaged or is not this program&apos;s help.</source>
        <translation>Die Hilfe konnte nicht geöffnet werden: %1 ist beschädigt oder nicht die Hilfe dieses Programms.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Tamblor Hangman Help</source>
        <translation>Tamblor Hangman – Hilfe</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vor</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Stichwörter</translation>
    </message>
    <message>
        <source>&amp;Type a word to look for:</source>
        <translation>&amp;Gib ein Wort zum Suchen ein:</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Pages found</source>
        <translation>Gefundene Seiten</translation>
    </message>
    <message>
        <source>&amp;Find pages with the words:</source>
        <translation>Seiten mit diesen &amp;Wörtern finden:</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>No page has all of these words.</source>
        <translation>Keine Seite enthält alle diese Wörter.</translation>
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
        <translation>%1, Zeile %2: mehr als %3 Bytes ohne Auszeichnung; eine Wortliste enthält keinen so langen Text</translation>
    </message>
    <message>
        <source>the document type declares entities; a KVTML document declares none</source>
        <translation>die Dokumenttyp-Deklaration erklärt Entitäten; ein KVTML-Dokument erklärt keine</translation>
    </message>
    <message>
        <source>%1, line %2: not UTF-8 text, though the document says it is</source>
        <translation>%1, Zeile %2: kein UTF-8-Text, obwohl das Dokument es angibt</translation>
    </message>
    <message>
        <source>not well-formed XML: %1</source>
        <translation>kein wohlgeformtes XML: %1</translation>
    </message>
    <message>
        <source>%1 is not KVTML</source>
        <translation>%1 ist kein KVTML</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, Zeile %2: %3</translation>
    </message>
    <message>
        <source>elements nested more than %1 deep; no KVTML document nests so deep</source>
        <translation>Elemente sind mehr als %1 Ebenen tief verschachtelt; kein KVTML-Dokument ist so tief</translation>
    </message>
    <message>
        <source>%1 is an XML document of another kind, not KVTML</source>
        <translation>%1 ist ein XML-Dokument anderer Art, kein KVTML</translation>
    </message>
    <message>
        <source>%1 is KVTML of version %2; versions 1 and 2 are read</source>
        <translation>%1 ist KVTML der Version %2; gelesen werden die Versionen 1 und 2</translation>
    </message>
    <message>
        <source>a text of more than %1 characters; a word list holds none so long</source>
        <translation>ein Text mit mehr als %1 Zeichen; eine Wortliste enthält keinen so langen</translation>
    </message>
    <message>
        <source>entry %1 is one more than a word list holds: at most %2 entries</source>
        <translation>Eintrag %1 ist einer mehr, als eine Wortliste fasst: höchstens %2 Einträge</translation>
    </message>
    <message>
        <source>%1 names no translation</source>
        <translation>%1 nennt keine Übersetzung</translation>
    </message>
    <message>
        <source>%1 has no translation &quot;%2&quot;; it has %3</source>
        <translation>%1 hat keine Übersetzung „%2“; es hat %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Switch Application Language</source>
        <translation>Sprache des Programms wechseln</translation>
    </message>
    <message>
        <source>&amp;Language of the program:</source>
        <translation>&amp;Sprache des Programms:</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Sprachen</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Die Sprache des Desktops</translation>
    </message>
    <message>
        <source>The new language is used the next time Tamblor Hangman starts.</source>
        <translation>Die neue Sprache gilt ab dem nächsten Start von Tamblor Hangman.</translation>
    </message>
</context>
<context>
    <name>LeavingQuestion</name>
    <message>
        <source>Do you really want to exit without saving changes?</source>
        <translation>Willst du wirklich beenden, ohne die Änderungen zu speichern?</translation>
    </message>
    <message>
        <source>The word list could not be saved.

%1

Do you want to save the words under another name?</source>
        <translation>Die Wortliste konnte nicht gespeichert werden.

%1

Willst du die Wörter unter einem anderen Namen speichern?</translation>
    </message>
    <message>
        <source>%1 is not a file. Choose another name.</source>
        <translation>%1 ist keine Datei. Wähle einen anderen Namen.</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 gibt es schon. Willst du die Datei ersetzen?</translation>
    </message>
</context>
<context>
    <name>LetterTile</name>
    <message>
        <source>right guess</source>
        <translation>richtig geraten</translation>
    </message>
    <message>
        <source>wrong guess</source>
        <translation>falsch geraten</translation>
    </message>
    <message>
        <source>not guessed</source>
        <translation>nicht geraten</translation>
    </message>
</context>
<context>
    <name>ListChecker</name>
    <message>
        <source>header: the longest word length (line 1) is not a number</source>
        <translation>Kopf: die längste Wortlänge (Zeile 1) ist keine Zahl</translation>
    </message>
    <message>
        <source>header: the longest word length is %1, above %2, so the game warns that the list holds words longer than %2 characters each time it loads it</source>
        <translation>Kopf: die längste Wortlänge ist %1, mehr als %2, darum warnt das Spiel bei jedem Laden, dass die Liste Wörter mit mehr als %2 Zeichen enthält</translation>
    </message>
    <message>
        <source>header: the longest definition length (line 2) is not a number</source>
        <translation>Kopf: die längste Erklärungslänge (Zeile 2) ist keine Zahl</translation>
    </message>
    <message>
        <source>header: the entry count (line 3) is not a number, so the game takes the list for empty and refuses to play it</source>
        <translation>Kopf: die Anzahl der Einträge (Zeile 3) ist keine Zahl, darum hält das Spiel die Liste für leer und spielt sie nicht</translation>
    </message>
    <message>
        <source>header: the entry count is %1, below zero, so the game takes the list for empty and refuses to play it</source>
        <translation>Kopf: die Anzahl der Einträge ist %1, kleiner als null, darum hält das Spiel die Liste für leer und spielt sie nicht</translation>
    </message>
    <message>
        <source>header: the entry count is %1, and the game refuses a list of fewer than 2 words</source>
        <translation>Kopf: die Anzahl der Einträge ist %1, und das Spiel lehnt eine Liste mit weniger als 2 Wörtern ab</translation>
    </message>
    <message>
        <source>header: entry count %1 but the file holds %2; the game can draw the %3</source>
        <translation>Kopf: Anzahl der Einträge %1, aber die Datei enthält %2; das Spiel kann %3 ziehen</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>1 Paar</translation>
    </message>
    <message>
        <source>%1 pairs</source>
        <translation>%1 Paare</translation>
    </message>
    <message>
        <source>empty entry</source>
        <translation>leerer Eintrag</translation>
    </message>
    <message>
        <source>%1 empty entries</source>
        <translation>%1 leere Einträge</translation>
    </message>
    <message>
        <source>header: entry count %1 but the file holds %2; the game never plays the last %3</source>
        <translation>Kopf: Anzahl der Einträge %1, aber die Datei enthält %2; das Spiel spielt nie die letzten %3</translation>
    </message>
    <message>
        <source>one</source>
        <translation>eins</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>definition</source>
        <translation>Erklärung</translation>
    </message>
    <message>
        <source>entry %1: the %2 has %3 characters; a word list holds texts of at most %4</source>
        <translation>Eintrag %1: %2 hat %3 Zeichen; eine Wortliste enthält Texte mit höchstens %4</translation>
    </message>
    <message>
        <source>entry %1: the word is empty</source>
        <translation>Eintrag %1: das Wort ist leer</translation>
    </message>
    <message>
        <source>entry %1: %2 has %3 characters; the game plays words of at most %4</source>
        <translation>Eintrag %1: %2 hat %3 Zeichen; das Spiel spielt Wörter mit höchstens %4</translation>
    </message>
    <message>
        <source>entry %1: %2 has no letter and no digit; no game can guess it</source>
        <translation>Eintrag %1: %2 hat keinen Buchstaben und keine Ziffer; kein Spiel kann es erraten</translation>
    </message>
    <message>
        <source>duplicate word %1 at entries %2</source>
        <translation>doppeltes Wort %1 in den Einträgen %2</translation>
    </message>
    <message>
        <source>line %1: byte 0x%2 is not a Windows-1252 character</source>
        <translation>Zeile %1: Byte 0x%2 ist kein Windows-1252-Zeichen</translation>
    </message>
    <message>
        <source>the file&apos;s text looks like UTF-8, not Windows-1252: accented letters will show as two or three wrong characters (import a UTF-8 text with &apos;hangman-wordlist import&apos;)</source>
        <translation>der Text der Datei sieht nach UTF-8 aus, nicht nach Windows-1252: Buchstaben mit Akzent erscheinen als zwei oder drei falsche Zeichen (einen UTF-8-Text mit „hangman-wordlist import“ einlesen)</translation>
    </message>
    <message>
        <source>the words mix scripts whose letters look alike (Latin A, Greek Α, Cyrillic А); the board shows each script&apos;s letters on rows of their own</source>
        <translation>die Wörter mischen Schriften, deren Buchstaben gleich aussehen (lateinisches A, griechisches Α, kyrillisches А); das Spielfeld zeigt die Buchstaben jeder Schrift in eigenen Reihen</translation>
    </message>
    <message>
        <source>line %1: byte 0x%2 is not UTF-8; it shows as the replacement character U+FFFD</source>
        <translation>Zeile %1: Byte 0x%2 ist kein UTF-8; es erscheint als Ersatzzeichen U+FFFD</translation>
    </message>
</context>
<context>
    <name>ListImport</name>
    <message>
        <source>&quot;%1…&quot; (%2 characters)</source>
        <translation>„%1…“ (%2 Zeichen)</translation>
    </message>
    <message>
        <source>%1, line %2: not %3 text</source>
        <translation>%1, Zeile %2: kein %3-Text</translation>
    </message>
    <message>
        <source>%1, line %2: a double quote opens a field here that is never closed</source>
        <translation>%1, Zeile %2: ein Anführungszeichen öffnet hier ein Feld, das nie geschlossen wird</translation>
    </message>
    <message>
        <source>%1 has one column: each line needs a word, then a tab, a comma or a semicolon, then its definition (a line may leave the definition out when others have one)</source>
        <translation>%1 hat eine Spalte: jede Zeile braucht ein Wort, dann einen Tabulator, ein Komma oder ein Semikolon, dann seine Erklärung (eine Zeile darf die Erklärung weglassen, wenn andere eine haben)</translation>
    </message>
    <message>
        <source> (columns separated by %1s)</source>
        <translation> (Spalten getrennt durch %1)</translation>
    </message>
    <message>
        <source>%1, line %2: %3 and %4 are taken for the names of the columns and left out</source>
        <translation>%1, Zeile %2: %3 und %4 werden als Spaltennamen genommen und weggelassen</translation>
    </message>
    <message>
        <source>%1, line %2: no word; the line is left out</source>
        <translation>%1, Zeile %2: kein Wort; die Zeile wird weggelassen</translation>
    </message>
    <message>
        <source>1 line has more than two fields; the fields after the word are taken together as its definition</source>
        <translation>1 Zeile hat mehr als zwei Felder; die Felder nach dem Wort werden zusammen als seine Erklärung genommen</translation>
    </message>
    <message>
        <source>%1 lines have more than two fields; the fields after the word are taken together as the definition</source>
        <translation>%1 Zeilen haben mehr als zwei Felder; die Felder nach dem Wort werden zusammen als Erklärung genommen</translation>
    </message>
    <message>
        <source>%1, %2: %3 looks like the name of a column; it is written as an entry</source>
        <translation>%1, %2: %3 sieht aus wie ein Spaltenname; es wird als Eintrag geschrieben</translation>
    </message>
    <message>
        <source> (translation &quot;%1&quot;; left out: %2 marked inactive, %3 without text)</source>
        <translation> (Übersetzung „%1“; weggelassen: %2 als inaktiv markiert, %3 ohne Text)</translation>
    </message>
    <message>
        <source>%1, %2: a double quote in its word or definition is written as an apostrophe; a word list holds no double quote</source>
        <translation>%1, %2: ein Anführungszeichen in Wort oder Erklärung wird als Apostroph geschrieben; eine Wortliste enthält keine Anführungszeichen</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>entry %1 (line %2)</source>
        <translation>Eintrag %1 (Zeile %2)</translation>
    </message>
    <message>
        <source>%1, %2: a text of more than %3 characters; a word list holds none so long</source>
        <translation>%1, %2: ein Text mit mehr als %3 Zeichen; eine Wortliste enthält keinen so langen</translation>
    </message>
    <message>
        <source>read as %1</source>
        <translation>gelesen als %1</translation>
    </message>
    <message>
        <source>Imported from %1%2:</source>
        <translation>Importiert aus %1%2:</translation>
    </message>
    <message>
        <source>1 entry added.</source>
        <translation>1 Eintrag hinzugefügt.</translation>
    </message>
    <message>
        <source>%1 entries added.</source>
        <translation>%1 Einträge hinzugefügt.</translation>
    </message>
    <message>
        <source>the first row, taken for the names of the columns</source>
        <translation>die erste Zeile, als Spaltennamen genommen</translation>
    </message>
    <message>
        <source>1 entry the list already has, or the file has twice</source>
        <translation>1 Eintrag, den die Liste schon hat oder den die Datei doppelt hat</translation>
    </message>
    <message>
        <source>%1 entries the list already has, or the file has twice</source>
        <translation>%1 Einträge, die die Liste schon hat oder die die Datei doppelt hat</translation>
    </message>
    <message>
        <source>1 line without a word</source>
        <translation>1 Zeile ohne Wort</translation>
    </message>
    <message>
        <source>%1 lines without a word</source>
        <translation>%1 Zeilen ohne Wort</translation>
    </message>
    <message>
        <source>1 entry marked inactive or without text</source>
        <translation>1 Eintrag als inaktiv markiert oder ohne Text</translation>
    </message>
    <message>
        <source>%1 entries marked inactive or without text</source>
        <translation>%1 Einträge als inaktiv markiert oder ohne Text</translation>
    </message>
    <message>
        <source>Left out: %1.</source>
        <translation>Weggelassen: %1.</translation>
    </message>
    <message>
        <source>1 entry whose double quotes became apostrophes</source>
        <translation>1 Eintrag, dessen Anführungszeichen zu Apostrophen wurden</translation>
    </message>
    <message>
        <source>%1 entries whose double quotes became apostrophes</source>
        <translation>%1 Einträge, deren Anführungszeichen zu Apostrophen wurden</translation>
    </message>
    <message>
        <source>1 entry with a text cut to %2 characters</source>
        <translation>1 Eintrag mit einem auf %2 Zeichen gekürzten Text</translation>
    </message>
    <message>
        <source>%1 entries with a text cut to %2 characters</source>
        <translation>%1 Einträge mit einem auf %2 Zeichen gekürzten Text</translation>
    </message>
    <message>
        <source>Changed to fit a word list: %1.</source>
        <translation>Angepasst an eine Wortliste: %1.</translation>
    </message>
    <message>
        <source>The new entries are not saved yet: Save keeps them, Cancel leaves them out.</source>
        <translation>Die neuen Einträge sind noch nicht gespeichert: Speichern behält sie, Abbrechen lässt sie weg.</translation>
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
        <translation>Neue Wortliste anlegen</translation>
    </message>
    <message>
        <source>Select Word List</source>
        <translation>Wortliste wählen</translation>
    </message>
    <message>
        <source>Restart Game</source>
        <translation>Spiel neu starten</translation>
    </message>
    <message>
        <source>Enable Hints</source>
        <translation>Tipps einschalten</translation>
    </message>
    <message>
        <source>When Shown</source>
        <translation>Wann zeigen</translation>
    </message>
    <message>
        <source>Enable Keyboard</source>
        <translation>Tastatur einschalten</translation>
    </message>
    <message>
        <source>Accented letters count as plain letters</source>
        <translation>Akzente nicht beachten</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Edit Word List</source>
        <translation>Wortliste bearbeiten</translation>
    </message>
    <message>
        <source>Transfer Words </source>
        <translation>Wörter übernehmen </translation>
    </message>
    <message>
        <source>How To Play </source>
        <translation>So wird gespielt </translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Hilfethemen</translation>
    </message>
    <message>
        <source>Technical Support</source>
        <translation>Technische Hilfe</translation>
    </message>
    <message>
        <source>About Tamblor Hangman</source>
        <translation>Über Tamblor Hangman</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>This word list contains words longer than 20 characters. These words will not be used while playing Hangman.</source>
        <translation>Diese Wortliste enthält Wörter mit mehr als 20 Zeichen. Diese Wörter werden beim Hangman-Spielen nicht verwendet.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Switch Application Language…</source>
        <translation>Sprache des Programms wechseln…</translation>
    </message>
</context>
<context>
    <name>OldListConverter</name>
    <message>
        <source>%1 holds %2 records, but a word list holds at most %3; it was not changed</source>
        <translation>%1 enthält %2 Datensätze, aber eine Wortliste fasst höchstens %3; sie wurde nicht geändert</translation>
    </message>
    <message>
        <source>the backup copy could not be written (%1)</source>
        <translation>die Sicherungskopie konnte nicht geschrieben werden (%1)</translation>
    </message>
    <message>
        <source>%1 is a word list of the current format already; it was not changed</source>
        <translation>%1 ist bereits eine Wortliste im aktuellen Format; sie wurde nicht geändert</translation>
    </message>
</context>
<context>
    <name>PlayersDialog</name>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>&amp;Children who play on this computer:</source>
        <translation>&amp;Kinder, die an diesem Computer spielen:</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Hinzufügen…</translation>
    </message>
    <message>
        <source>&amp;Rename…</source>
        <translation>&amp;Umbenennen…</translation>
    </message>
    <message>
        <source>Re&amp;move…</source>
        <translation>&amp;Entfernen…</translation>
    </message>
    <message>
        <source>&amp;Play Now</source>
        <translation>Jetzt &amp;spielen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The name of the child:</source>
        <translation>Der Name des Kindes:</translation>
    </message>
    <message>
        <source>There is already a player named %1.</source>
        <translation>Es gibt schon ein Kind namens %1.</translation>
    </message>
    <message>
        <source>The new name of %1:</source>
        <translation>Der neue Name von %1:</translation>
    </message>
    <message>
        <source>Remove %1 and every record of their games? This cannot be undone.</source>
        <translation>%1 und alle Aufzeichnungen seiner Spiele entfernen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
</context>
<context>
    <name>ProgramVersion</name>
    <message>
        <source>Version %1.%2.%3 for %4</source>
        <translation>Version %1.%2.%3 für %4</translation>
    </message>
</context>
<context>
    <name>ProgressMenu</name>
    <message>
        <source>Players…</source>
        <translation>Spieler…</translation>
    </message>
    <message>
        <source>Progress Report…</source>
        <translation>Lernbericht…</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
</context>
<context>
    <name>ProgressReport</name>
    <message>
        <source>Progress Report</source>
        <translation>Lernbericht</translation>
    </message>
    <message>
        <source>No games have been recorded yet.</source>
        <translation>Es wurden noch keine Spiele aufgezeichnet.</translation>
    </message>
    <message>
        <source>The class: words most missed</source>
        <translation>Die Klasse: die am häufigsten verfehlten Wörter</translation>
    </message>
    <message>
        <source>No word has been missed.</source>
        <translation>Kein Wort wurde verfehlt.</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>Times missed</source>
        <translation>Mal verfehlt</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Kinder</translation>
    </message>
    <message>
        <source>Last missed</source>
        <translation>Zuletzt verfehlt</translation>
    </message>
    <message>
        <source>Games played: %1, won: %2, lost: %3, given up: %4.</source>
        <translation>Gespielt: %1, gewonnen: %2, verloren: %3, aufgegeben: %4.</translation>
    </message>
    <message>
        <source>Words missed most</source>
        <translation>Am häufigsten verfehlte Wörter</translation>
    </message>
    <message>
        <source>Progress per list, week by week</source>
        <translation>Fortschritt je Liste, Woche für Woche</translation>
    </message>
    <message>
        <source>week of %1: %2 of %3 won (%4%)</source>
        <translation>Woche vom %1: %2 von %3 gewonnen (%4 %)</translation>
    </message>
    <message>
        <source>Computer,Child,List,Word,Result,Wrong guesses,Letters guessed,Played</source>
        <translation>Computer,Kind,Liste,Wort,Ergebnis,Falsche Versuche,Geratene Buchstaben,Gespielt</translation>
    </message>
    <message>
        <source>won</source>
        <translation>gewonnen</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>verloren</translation>
    </message>
    <message>
        <source>given up</source>
        <translation>aufgegeben</translation>
    </message>
</context>
<context>
    <name>ProgressReportWindow</name>
    <message>
        <source>Progress Report</source>
        <translation>Lernbericht</translation>
    </message>
    <message>
        <source>Classroom Folder</source>
        <translation>Klassenordner</translation>
    </message>
    <message>
        <source>Classroom &amp;folder:</source>
        <translation>Klassen&amp;ordner:</translation>
    </message>
    <message>
        <source>Classroom folder</source>
        <translation>Klassenordner</translation>
    </message>
    <message>
        <source>None: this computer only</source>
        <translation>Keiner: nur dieser Computer</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>&amp;Wählen…</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Als P&amp;DF speichern…</translation>
    </message>
    <message>
        <source>Save as &amp;CSV…</source>
        <translation>Als &amp;CSV speichern…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>This computer&apos;s results could not be written into the classroom folder: %1</source>
        <translation>Die Ergebnisse dieses Computers konnten nicht in den Klassenordner geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF Documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>Der Bericht konnte nicht als %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Als CSV speichern</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
</context>
<context>
    <name>ProgressStore</name>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 ist keine Datei.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made.</source>
        <translation>der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt is not installed.</source>
        <translation>der SQLite-Treiber von Qt ist nicht installiert.</translation>
    </message>
    <message>
        <source>the database cannot be read.</source>
        <translation>die Datenbank kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>it was written by a newer version of the program.</source>
        <translation>sie wurde von einer neueren Version des Programms geschrieben.</translation>
    </message>
    <message>
        <source>The children&apos;s progress cannot be recorded: %1 The game goes on without recording it.</source>
        <translation>Der Lernfortschritt der Kinder kann nicht aufgezeichnet werden: %1 Das Spiel geht ohne Aufzeichnung weiter.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Enter a name for the new file</source>
        <translation>Gib einen Namen für die neue Datei ein</translation>
    </message>
    <message>
        <source>This copy of the program has no speech. Install the packages speech-dispatcher, speech-dispatcher-espeak-ng and qt6-speech-speechd-plugin.</source>
        <translation>Diese Ausgabe des Programms hat keine Sprachausgabe. Installiere die Pakete speech-dispatcher, speech-dispatcher-espeak-ng und qt6-speech-speechd-plugin.</translation>
    </message>
    <message>
        <source>No voice for the language of this list (%1). Install espeak-ng&apos;s voices for speech-dispatcher: the package speech-dispatcher-espeak-ng.</source>
        <translation>Keine Stimme für die Sprache dieser Liste (%1). Installiere die Stimmen von espeak-ng für speech-dispatcher: das Paket speech-dispatcher-espeak-ng.</translation>
    </message>
    <message>
        <source>The speech service is not running or has no voices. Install the packages speech-dispatcher, speech-dispatcher-espeak-ng and qt6-speech-speechd-plugin, and check that the computer has a sound device.</source>
        <translation>Der Sprachdienst läuft nicht oder hat keine Stimmen. Installiere die Pakete speech-dispatcher, speech-dispatcher-espeak-ng und qt6-speech-speechd-plugin und prüfe, ob der Computer ein Audiogerät hat.</translation>
    </message>
</context>
<context>
    <name>ReadAloudControls</name>
    <message>
        <source>Read &amp;Aloud</source>
        <translation>Vor&amp;lesen</translation>
    </message>
    <message>
        <source>Say It Again</source>
        <translation>Noch einmal sagen</translation>
    </message>
</context>
<context>
    <name>SayAgainButton</name>
    <message>
        <source>Say It Again</source>
        <translation>Noch einmal sagen</translation>
    </message>
</context>
<context>
    <name>SorryDialog</name>
    <message>
        <source>SORRY !</source>
        <translation>SCHADE !</translation>
    </message>
    <message>
        <source>WORD:</source>
        <extracomment>End screen: the word that was not guessed, in capitals like the heading.</extracomment>
        <translation>WORT:</translation>
    </message>
    <message>
        <source>The word</source>
        <translation>Das Wort</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <extracomment>End screen: the clue of the word, in capitals like the heading.</extracomment>
        <translation>ERKLÄRUNG:</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Erklärung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TileSet</name>
    <message>
        <source>Letters</source>
        <translation>Buchstaben</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Ziffern</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The names of the groups of tiles on the board, such as &quot;Letters and digits&quot;.</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Latin letters</source>
        <translation>Lateinische Buchstaben</translation>
    </message>
    <message>
        <source>Greek letters</source>
        <translation>Griechische Buchstaben</translation>
    </message>
    <message>
        <source>Cyrillic letters</source>
        <translation>Kyrillische Buchstaben</translation>
    </message>
</context>
<context>
    <name>WelcomeDialog</name>
    <message>
        <source>Welcome to Tamblor Hangman</source>
        <translation>Willkommen bei Tamblor Hangman</translation>
    </message>
    <message>
        <source>Welcome to Tamblor Hangman. Before starting, you must open a word list. Select an option below.</source>
        <translation>Willkommen bei Tamblor Hangman. Bevor es losgeht, musst du eine Wortliste öffnen. Wähle unten eine Möglichkeit.</translation>
    </message>
    <message>
        <source>Open the sample word list, %1</source>
        <extracomment>%1 is the file name of the sample list, &quot;WORDS.DAT&quot; or the language&apos;s own list</extracomment>
        <translation>Die Beispiel-Wortliste öffnen, %1</translation>
    </message>
    <message>
        <source>Select a word list to open</source>
        <translation>Eine Wortliste zum Öffnen wählen</translation>
    </message>
    <message>
        <source>Create a new word list</source>
        <translation>Eine neue Wortliste anlegen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>For a child who cannot read yet: Game &gt; Read Aloud says each letter, the word and what it means, in the language of the list.</source>
        <translation>Für ein Kind, das noch nicht lesen kann: Spiel &gt; Vorlesen sagt jeden Buchstaben, das Wort und was es bedeutet, in der Sprache der Liste.</translation>
    </message>
</context>
<context>
    <name>WhoIsPlayingDialog</name>
    <message>
        <source>Who is playing?</source>
        <translation>Wer spielt?</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Namen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>%1 could not be converted to a word list, and it was not changed: %2</source>
        <translation>%1 konnte nicht in eine Wortliste umgewandelt werden und wurde nicht geändert: %2</translation>
    </message>
    <message>
        <source>This file does not appear to be in the current word list format. It might be from an older version of Tamblor Hangman or Lexiwend. The software will attempt to automatically update it. A backup copy will be saved as %1. If errors occur after this update, exit the program and restore your old file from %2</source>
        <translation>Diese Datei scheint nicht im aktuellen Wortlisten-Format zu sein. Sie stammt vielleicht aus einer älteren Version von Tamblor Hangman oder Lexiwend. Das Programm versucht, sie automatisch umzuwandeln. Eine Sicherungskopie wird als %1 gespeichert. Wenn danach Fehler auftreten, beende das Programm und stelle deine alte Datei aus %2 wieder her</translation>
    </message>
    <message>
        <source>%1 holds bytes that are not UTF-8 text (the first on line %2, byte 0x%3). They show as the replacement character �, and saving the list keeps that character in their place.</source>
        <translation>%1 enthält Bytes, die kein UTF-8-Text sind (das erste in Zeile %2, Byte 0x%3). Sie erscheinen als Ersatzzeichen �, und beim Speichern der Liste bleibt dieses Zeichen an ihrer Stelle.</translation>
    </message>
</context>
<context>
    <name>WordListBox</name>
    <message>
        <source>Word List</source>
        <extracomment>The list of the words of the file being edited.</extracomment>
        <translation>Wortliste</translation>
    </message>
    <message>
        <source>Type the beginning of a word to find it in the list</source>
        <translation>Tippe den Anfang eines Wortes, um es in der Liste zu finden</translation>
    </message>
</context>
<context>
    <name>WordListFormat</name>
    <message>
        <source>%1 is %2 bytes, too large for a word list: %3</source>
        <translation>%1 hat %2 Bytes, zu groß für eine Wortliste: %3</translation>
    </message>
    <message>
        <source>%1 holds more bytes than a word list can: %2</source>
        <translation>%1 enthält mehr Bytes, als eine Wortliste fassen kann: %2</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is a device, a pipe or a socket); only regular files are read</source>
        <translation>%1 ist keine gewöhnliche Datei (es ist ein Gerät, eine Pipe oder ein Socket); nur gewöhnliche Dateien werden gelesen</translation>
    </message>
    <message>
        <source>%1: the folder does not exist</source>
        <translation>%1: der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>%1 changed while it was opened</source>
        <translation>%1 hat sich beim Öffnen geändert</translation>
    </message>
    <message>
        <source>%1 is a folder; nothing was written</source>
        <translation>%1 ist ein Ordner; nichts wurde geschrieben</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is a device, a pipe or a socket); nothing was written</source>
        <translation>%1 ist keine gewöhnliche Datei (es ist ein Gerät, eine Pipe oder ein Socket); nichts wurde geschrieben</translation>
    </message>
    <message>
        <source>%1 is not a word list, nor a list of the old fixed-record format; it was not changed</source>
        <translation>%1 ist keine Wortliste und auch keine Liste im alten Format mit festen Datensätzen; sie wurde nicht geändert</translation>
    </message>
    <message>
        <source> and 1 other</source>
        <translation> und 1 weiteres</translation>
    </message>
    <message>
        <source> and %1 others</source>
        <translation> und %1 weitere</translation>
    </message>
    <message>
        <source>%1 cannot be saved: the folder %2 does not exist</source>
        <translation>%1 kann nicht gespeichert werden: der Ordner %2 existiert nicht</translation>
    </message>
    <message>
        <source>%1 cannot be saved: no file can be written in the folder %2 (%3)</source>
        <translation>%1 kann nicht gespeichert werden: im Ordner %2 kann keine Datei geschrieben werden (%3)</translation>
    </message>
    <message>
        <source>A word list holds at most %1 entries; this one has %2. Delete some entries before saving.</source>
        <translation>Eine Wortliste fasst höchstens %1 Einträge; diese hat %2. Lösche vor dem Speichern einige Einträge.</translation>
    </message>
    <message>
        <source>a word list file is at most %1 bytes</source>
        <translation>eine Wortlistendatei hat höchstens %1 Bytes</translation>
    </message>
    <message>
        <source>%1 is no word list: it holds a field longer than any text of a list (at most 32767 characters, %2 bytes); it was read no further</source>
        <translation>%1 ist keine Wortliste: die Datei enthält ein Feld, das länger ist als jeder Text einer Liste (höchstens 32767 Zeichen, %2 Bytes); sie wurde nicht weiter gelesen</translation>
    </message>
    <message>
        <source>word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>definition</source>
        <translation>Erklärung</translation>
    </message>
    <message>
        <source>Entry %1 cannot be saved: its %2 takes %3 bytes, and a text of a word list takes at most %4 (32767 characters); nothing was written. Shorten it before saving.</source>
        <translation>Eintrag %1 kann nicht gespeichert werden: der Text (%2) belegt %3 Bytes, und ein Text einer Wortliste belegt höchstens %4 (32767 Zeichen); nichts wurde geschrieben. Kürze ihn vor dem Speichern.</translation>
    </message>
    <message>
        <source>%1 cannot be saved: the list takes %2 bytes, and a word list file is at most %3 bytes (its characters take several bytes each); nothing was written. Delete some entries or shorten their texts.</source>
        <translation>%1 kann nicht gespeichert werden: die Liste belegt %2 Bytes, und eine Wortlistendatei hat höchstens %3 Bytes (ihre Zeichen belegen je mehrere Bytes); nichts wurde geschrieben. Lösche einige Einträge oder kürze ihre Texte.</translation>
    </message>
</context>
<context>
    <name>WordListFormat::ListStream</name>
    <message>
        <source>%1 is no word list: it holds more than %2 entries, the most a list holds; it was read no further</source>
        <translation>%1 ist keine Wortliste: die Datei enthält mehr als %2 Einträge, mehr als eine Liste fassen kann; sie wurde nicht weiter gelesen</translation>
    </message>
</context>
<context>
    <name>WordListTool</name>
    <message>
        <source>%1, %2: %3 has more than %4 characters; the game never plays it</source>
        <translation>%1, %2: %3 hat mehr als %4 Zeichen; das Spiel spielt es nie</translation>
    </message>
    <message>
        <source>%1, %2: %3 has no letter and no digit; no game can guess it</source>
        <translation>%1, %2: %3 hat keinen Buchstaben und keine Ziffer; kein Spiel kann es erraten</translation>
    </message>
    <message>
        <source>%1, %2: %3 is the word of %4 again</source>
        <translation>%1, %2: %3 ist noch einmal das Wort von %4</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>%1 exists; give --force to replace it</source>
        <translation>%1 existiert; mit --force wird es ersetzt</translation>
    </message>
    <message>
        <source>bad separator %1: --separator takes tab, comma or semicolon</source>
        <translation>falsches Trennzeichen %1: --separator verlangt tab, comma oder semicolon</translation>
    </message>
    <message>
        <source>--separator tells how the columns of a table are separated; %1 is a KVTML document</source>
        <translation>--separator sagt, wie die Spalten einer Tabelle getrennt sind; %1 ist ein KVTML-Dokument</translation>
    </message>
    <message>
        <source>--translation chooses a translation of a KVTML document; %1 is a text</source>
        <translation>--translation wählt eine Übersetzung eines KVTML-Dokuments; %1 ist ein Text</translation>
    </message>
    <message>
        <source>nothing was written to %1</source>
        <translation>nichts wurde nach %1 geschrieben</translation>
    </message>
    <message>
        <source>%1 gives no words%2; nothing was written</source>
        <translation>%1 liefert keine Wörter%2; nichts wurde geschrieben</translation>
    </message>
    <message>
        <source>This word list does not contain any words. It will not be saved.</source>
        <translation>Diese Wortliste enthält keine Wörter. Sie wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>%1 holds %2 words, but a word list holds at most %3; nothing was written</source>
        <translation>%1 enthält %2 Wörter, aber eine Wortliste fasst höchstens %3; nichts wurde geschrieben</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1: %2 written</source>
        <translation>%1: %2 geschrieben</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 Eintrag</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 Einträge</translation>
    </message>
    <message>
        <source>replace LIST.DAT if it exists</source>
        <translation>LISTE.DAT ersetzen, wenn sie existiert</translation>
    </message>
    <message>
        <source>what separates the columns of a table</source>
        <translation>was die Spalten einer Tabelle trennt</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>the KVTML translation to import</source>
        <translation>die KVTML-Übersetzung, die eingelesen wird</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>0 (not a number)</source>
        <translation>0 (keine Zahl)</translation>
    </message>
    <message>
        <source>Longest word length: %1</source>
        <translation>Längste Wortlänge: %1</translation>
    </message>
    <message>
        <source>Longest definition length: %1</source>
        <translation>Längste Erklärungslänge: %1</translation>
    </message>
    <message>
        <source>Entry count: %1</source>
        <translation>Anzahl der Einträge: %1</translation>
    </message>
    <message>
        <source>Pairs in the file: %1</source>
        <translation>Paare in der Datei: %1</translation>
    </message>
    <message>
        <source>(not a number)</source>
        <translation>(keine Zahl)</translation>
    </message>
    <message>
        <source>%1: current word list format</source>
        <translation>%1: aktuelles Wortlisten-Format</translation>
    </message>
    <message>
        <source>header: longest word %1, longest definition %2, entry count %3; %4 in the file</source>
        <translation>Kopf: längstes Wort %1, längste Erklärung %2, Anzahl der Einträge %3; %4 in der Datei</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>1 Paar</translation>
    </message>
    <message>
        <source>%1 pairs</source>
        <translation>%1 Paare</translation>
    </message>
    <message>
        <source>problem: </source>
        <translation>Problem: </translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>Keine Probleme gefunden.</translation>
    </message>
    <message>
        <source>1 problem found.</source>
        <translation>1 Problem gefunden.</translation>
    </message>
    <message>
        <source>%1 problems found.</source>
        <translation>%1 Probleme gefunden.</translation>
    </message>
    <message>
        <source>entry %1: a character that KVTML cannot hold (a control character) was left out of its word or definition</source>
        <translation>Eintrag %1: ein Zeichen, das KVTML nicht fassen kann (ein Steuerzeichen), wurde aus Wort oder Erklärung weggelassen</translation>
    </message>
    <message>
        <source>entry %1: a tab in its word or definition was written as a space</source>
        <translation>Eintrag %1: ein Tabulator in Wort oder Erklärung wurde als Leerzeichen geschrieben</translation>
    </message>
    <message>
        <source>%1 is already Windows-1252 text; nothing was changed.</source>
        <translation>%1 ist bereits Windows-1252-Text; nichts wurde geändert.</translation>
    </message>
    <message>
        <source>%1 holds characters that Windows-1252 cannot: %2; nothing was changed</source>
        <translation>%1 enthält Zeichen, die Windows-1252 nicht fassen kann: %2; nichts wurde geändert</translation>
    </message>
    <message>
        <source>Converted %1 to Windows-1252 text</source>
        <translation>%1 in Windows-1252-Text umgewandelt</translation>
    </message>
    <message>
        <source>convert rewrites a file in place; it does not read standard input</source>
        <translation>convert schreibt eine Datei an Ort und Stelle um; es liest nicht von der Standardeingabe</translation>
    </message>
    <message>
        <source>%1 is already in the current format; nothing was changed.</source>
        <translation>%1 ist bereits im aktuellen Format; nichts wurde geändert.</translation>
    </message>
    <message>
        <source>converting %1 failed, and it was not changed: %2</source>
        <translation>das Umwandeln von %1 ist fehlgeschlagen, und es wurde nicht geändert: %2</translation>
    </message>
    <message>
        <source>Converted %1 to the current format; the old file is kept in %2</source>
        <translation>%1 in das aktuelle Format umgewandelt; die alte Datei liegt in %2</translation>
    </message>
    <message>
        <source>print the header numbers and every entry as read</source>
        <translation>die Kopfzahlen und jeden Eintrag so ausgeben, wie sie gelesen werden</translation>
    </message>
    <message>
        <source>print JSON</source>
        <translation>JSON ausgeben</translation>
    </message>
    <message>
        <source>report problems a game meets: header numbers, too few words,
long words, words with nothing to guess (no letter, no digit),
texts longer than a list holds, duplicates, text that is not
Windows-1252</source>
        <translation>meldet Probleme, auf die ein Spiel trifft: Kopfzahlen, zu wenige
Wörter, lange Wörter, Wörter ohne etwas zum Raten (kein Buchstabe,
keine Ziffer), Texte, die länger sind, als eine Liste fasst,
Doppelte, Text, der nicht Windows-1252 ist</translation>
    </message>
    <message>
        <source>print the list as UTF-8 lines &quot;word&lt;TAB&gt;definition&quot;; a tab
inside a word or definition is written as a space (with a
warning), since it would split the line on import. --kvtml
prints a KVTML 2 document instead: one translation, the
definitions as comments; a control character, which XML cannot
hold, is left out (with a warning)</source>
        <translation>gibt die Liste als UTF-8-Zeilen „Wort&lt;TAB&gt;Erklärung“ aus; ein Tabulator
in einem Wort oder einer Erklärung wird als Leerzeichen geschrieben
(mit Warnung), da er die Zeile beim Einlesen teilen würde. --kvtml
gibt stattdessen ein KVTML-2-Dokument aus: eine Übersetzung, die
Erklärungen als Kommentare; ein Steuerzeichen, das XML nicht fassen
kann, wird weggelassen (mit Warnung)</translation>
    </message>
    <message>
        <source>print KVTML</source>
        <translation>KVTML ausgeben</translation>
    </message>
    <message>
        <source>convert a list of the old fixed-record format in place, as the
game does, keeping the old file as the backup named below; a
file that is not an old list is refused and not changed.
--windows-1252 rewrites a list saved as UTF-8 in Windows-1252,
for older copies of the program, when that holds all its
characters (else it names those it cannot and changes nothing)</source>
        <translation>wandelt eine Liste im alten Format mit festen Datensätzen an Ort und
Stelle um, wie es das Spiel tut, und behält die alte Datei als die
unten genannte Sicherung; eine Datei, die keine alte Liste ist, wird
abgelehnt und nicht geändert. --windows-1252 schreibt eine als UTF-8
gespeicherte Liste in Windows-1252 um, für ältere Kopien des
Programms, wenn das alle ihre Zeichen fasst (sonst nennt es die, die
es nicht fassen kann, und ändert nichts)</translation>
    </message>
    <message>
        <source>rewrite a UTF-8 list in Windows-1252</source>
        <translation>eine UTF-8-Liste in Windows-1252 umschreiben</translation>
    </message>
    <message>
        <source>Usage: hangman-wordlist COMMAND [OPTIONS] ARGUMENTS

Reads, checks and writes Tamblor Hangman word lists (.DAT files). A FILE to read may be
&quot;-&quot; for standard input; only regular files are read by name.

Commands:
</source>
        <translation>Aufruf: hangman-wordlist BEFEHL [OPTIONEN] ARGUMENTE

Liest, prüft und schreibt Wortlisten von Tamblor Hangman (.DAT-Dateien). Eine zu lesende
DATEI darf „-“ für die Standardeingabe sein; über ihren Namen werden nur gewöhnliche
Dateien gelesen.

Befehle:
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
        <translation>  --help                      diese Hilfe ausgeben
  --version                   die Version des Programms ausgeben

show, export und check ändern nie eine Datei. Eine Umwandlung behält die alte Datei als
%1
wo das Spiel sie auch aufbewahrt; jede Umwandlung ersetzt die Kopie der vorigen.

Rückgabewert:
  0  Erfolg (check: keine Probleme gefunden)
  1  check hat Probleme gefunden
  2  Fehler: falsche Argumente, eine Datei, die nicht gelesen oder geschrieben werden
     kann, oder eine Datei, die keine Wortliste ist
  3  die Datei hat das alte Format mit festen Datensätzen und wurde nicht geändert
</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>Hinweis: %1</translation>
    </message>
    <message>
        <source>&quot;%1…&quot; (%2 characters)</source>
        <translation>„%1…“ (%2 Zeichen)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot; (see hangman-wordlist --help)</source>
        <translation>unbekannter Befehl „%1“ (siehe hangman-wordlist --help)</translation>
    </message>
    <message>
        <source>unknown option %1 for %2 (see hangman-wordlist --help)</source>
        <translation>unbekannte Option %1 für %2 (siehe hangman-wordlist --help)</translation>
    </message>
    <message>
        <source>usage: hangman-wordlist %1</source>
        <translation>Aufruf: hangman-wordlist %1</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: keine solche Datei</translation>
    </message>
    <message>
        <source>%1 is of the old fixed-record format and was not changed; &apos;hangman-wordlist convert&apos; converts it</source>
        <translation>%1 hat das alte Format mit festen Datensätzen und wurde nicht geändert; „hangman-wordlist convert“ wandelt es um</translation>
    </message>
    <message>
        <source>%1 is a symbolic link to a file that does not exist; nothing was written</source>
        <translation>%1 ist ein symbolischer Link auf eine Datei, die es nicht gibt; nichts wurde geschrieben</translation>
    </message>
    <message>
        <source>unknown encoding %1: --encoding takes one of %2</source>
        <translation>unbekannte Kodierung %1: --encoding verlangt eine von %2</translation>
    </message>
    <message>
        <source>--encoding tells how a table is encoded; %1 is a KVTML document, which says so itself</source>
        <translation>--encoding sagt, wie eine Tabelle kodiert ist; %1 ist ein KVTML-Dokument, das es selbst sagt</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text; if it was saved in a legacy code page, name it with --encoding, as in --encoding %2</source>
        <translation>%1 ist kein UTF-8-Text; wurde es in einer alten Codepage gespeichert, nennen Sie sie mit --encoding, etwa --encoding %2</translation>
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
        <translation>schreibt LISTE.DAT aus DATEI, in der Reihenfolge von DATEI: eine Tabelle
von Wörtern und ihren Erklärungen (Text mit Tabulatoren oder CSV, wie
Tabellenprogramme sie speichern, in UTF-8, in UTF-16 mit Byte-Order-Mark
oder in der alten Codepage, die --encoding nennt: windows-1250 bis 1258,
ISO-8859-1 bis 15; eine erste Zeile mit Spaltennamen wird weggelassen)
oder ein KVTML-Dokument (Version 2 oder 1), dessen Einträge den Text
einer Übersetzung als Wort und ihren Kommentar als Erklärung liefern.
Die Spalten werden am Inhalt erkannt; --separator tab, comma oder
semicolon nennt sie. --translation ID wählt eine KVTML-Übersetzung
(Vorgabe: die erste der Datei). Als inaktiv markierte Einträge und
Einträge ohne Text werden weggelassen. Texte in jedem Alphabet bleiben
erhalten: eine Liste, die Windows-1252 nicht fassen kann, wird als UTF-8
geschrieben. Eine vorhandene LISTE.DAT wird nur mit --force ersetzt; ein
symbolischer Link, der auf keine Datei führt, nie. Warnt vor doppelten
Wörtern, vor Wörtern, die das Spiel nie spielt, und vor Anführungszeichen,
die eine Liste als Apostrophe speichert</translation>
    </message>
    <message>
        <source>the legacy code page of a table</source>
        <translation>die alte Codepage einer Tabelle</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>%1, %2 (set for the list)</source>
        <translation>%1, %2 (für die Liste festgelegt)</translation>
    </message>
    <message>
        <source>%1, %2 (told by its letters)</source>
        <translation>%1, %2 (an ihren Buchstaben erkannt)</translation>
    </message>
    <message>
        <source>%1, %2 (the desktop&apos;s)</source>
        <translation>%1, %2 (die des Desktops)</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Sprache: %1</translation>
    </message>
</context>
<context>
    <name>WordPanel</name>
    <message>
        <source>Word</source>
        <extracomment>The word on the board being guessed, letter by letter.</extracomment>
        <translation>Wort</translation>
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
