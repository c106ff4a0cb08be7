<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Tamblor Hangman</source>
        <translation>Over Tamblor Hangman</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Programmapictogram</translation>
    </message>
    <message>
        <source>Tamblor Hangman</source>
        <translation>Tamblor Hangman</translation>
    </message>
    <message>
        <source>Copyright © 2026 Zentaric. This program is free software under the GNU General Public License, version 3 or later; it comes with no warranty.</source>
        <translation>Copyright © 2026 Zentaric. Dit programma is vrije software onder de GNU General Public License, versie 3 of later; er wordt geen enkele garantie gegeven.</translation>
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
        <translation>  arithmetic [OPTIONS] LIST.DAT  voegt rekenopgaven toe aan LIST.DAT (een nieuwe lijst als
                              die niet bestaat): het antwoord is het woord (&quot;12&quot;), de
                              opgave de omschrijving (&quot;3 x 4&quot;); de lijst wordt in
                              invoervolgorde opgeslagen. Het spel speelt zo&apos;n lijst met
                              cijfertegels; de helppagina &quot;Rekenlijsten&quot; (Help in het
                              spel, of F1 in het venster Rekenopgaven toevoegen van de
                              editor) vertelt meer
      --addition, --subtraction, --multiplication, --division
                              de bewerkingen die gemaakt worden (alle vier als er
                              geen genoemd is)
      --from N, --to N        het bereik van beide getallen (standaard 1 tot 10), in
                              willekeurige volgorde; 2.5 telt als 2 en 3.5 als 4
      --all                   elk paar getallen uit het bereik (de standaard)
      --random N              N willekeurig gekozen paren voor elke bewerking
      --seed N                kiest dezelfde paren bij dezelfde N
      --negative              staat aftrekkingen met een negatief antwoord toe
      --fractions             staat delingen met een rest toe (&quot;7 ÷ 2&quot; geeft &quot;3 1/2&quot;)
</translation>
    </message>
    <message>
        <source>bad range %1 to %2: each end must be a number from -32768 to 32767; nothing was written</source>
        <translation>ongeldig bereik %1 tot %2: elk uiteinde moet een getal van -32768 tot 32767 zijn; er is niets geschreven</translation>
    </message>
    <message>
        <source>--all and --random exclude each other; nothing was written</source>
        <translation>--all en --random sluiten elkaar uit; er is niets geschreven</translation>
    </message>
    <message>
        <source>bad count %1: --random takes a whole number from 1 to %2; nothing was written</source>
        <translation>ongeldig aantal %1: --random verwacht een geheel getal van 1 tot %2; er is niets geschreven</translation>
    </message>
    <message>
        <source>bad seed %1: --seed takes a whole number from 0 to 4294967295</source>
        <translation>ongeldige seed %1: --seed verwacht een geheel getal van 0 tot 4294967295</translation>
    </message>
    <message>
        <source>%1 is a folder, not a word list</source>
        <translation>%1 is een map, geen woordenlijst</translation>
    </message>
    <message>
        <source>%1 is of the old fixed-record format and was not changed; &apos;hangman-wordlist convert&apos; converts it</source>
        <translation>%1 heeft het oude formaat met vaste records en is niet gewijzigd; &apos;hangman-wordlist convert&apos; zet het om</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>kan %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>%1 Nothing was written to %2.</source>
        <translation>%1 Er is niets naar %2 geschreven.</translation>
    </message>
    <message>
        <source>no problem can be made from the range %1 to %2; nothing was written</source>
        <translation>met het bereik %1 tot %2 kan geen enkele opgave gemaakt worden; er is niets geschreven</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>%1: %2 problems added, %3 entries written</source>
        <translation>%1: %2 opgaven toegevoegd, %3 items geschreven</translation>
    </message>
</context>
<context>
    <name>ArithmeticProblems</name>
    <message>
        <source>Overflow: the answer of %1 is outside -32768 to 32767.</source>
        <translation>Overloop: het antwoord van %1 ligt buiten -32768 tot 32767.</translation>
    </message>
    <message>
        <source>A word list holds at most %1 entries.</source>
        <translation>Een woordenlijst bevat hoogstens %1 items.</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Overloop</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>Guess the word, one letter at a time!</source>
        <translation>Raad het woord, letter voor letter!</translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>Show Hint</source>
        <translation>Hint tonen</translation>
    </message>
    <message>
        <source>Choose a word list: Game → Select Word List</source>
        <translation>Kies een woordenlijst: Spel → Woordenlijst kiezen</translation>
    </message>
    <message>
        <source>Word list in use</source>
        <translation>Gebruikte woordenlijst</translation>
    </message>
    <message>
        <source>Game board</source>
        <translation>Speelbord</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
</context>
<context>
    <name>ClassroomFile</name>
    <message>
        <source>it is too large.</source>
        <translation>het is te groot.</translation>
    </message>
    <message>
        <source>it is damaged or was not copied whole.</source>
        <translation>het is beschadigd of niet volledig gekopieerd.</translation>
    </message>
    <message>
        <source>it holds no results of this program.</source>
        <translation>het bevat geen resultaten van dit programma.</translation>
    </message>
    <message>
        <source>it was written by a newer version of the program.</source>
        <translation>het is geschreven door een nieuwere versie van het programma.</translation>
    </message>
    <message>
        <source>%1 was skipped: %2</source>
        <translation>%1 is overgeslagen: %2</translation>
    </message>
</context>
<context>
    <name>CongratsDialog</name>
    <message>
        <source>CONGRATULATIONS !</source>
        <translation>GEFELICITEERD !</translation>
    </message>
    <message>
        <source>WORD:</source>
        <extracomment>End screen: the word that was guessed, in capitals like the heading.</extracomment>
        <translation>WOORD:</translation>
    </message>
    <message>
        <source>The word</source>
        <translation>Het woord</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <extracomment>End screen: the clue of the word, in capitals like the heading.</extracomment>
        <translation>OMSCHRIJVING:</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Omschrijving</translation>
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
        <translation>Een nieuwe woordenlijst maken</translation>
    </message>
    <message>
        <source>Create by &amp;entering words</source>
        <translation>Maken door woorden in te &amp;voeren</translation>
    </message>
    <message>
        <source>Create by &amp;transferring words from another word list</source>
        <translation>Maken door woorden &amp;over te nemen uit een andere woordenlijst</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>You must enter the name for the new file.</source>
        <translation>U moet een naam voor het nieuwe bestand invoeren.</translation>
    </message>
    <message>
        <source>%1 already exists. Opening existing file.</source>
        <translation>%1 bestaat al. Het bestaande bestand wordt geopend.</translation>
    </message>
    <message>
        <source>%1 is the word list being played, and the words are copied from it. Choose another name for the new word list.</source>
        <translation>%1 is de woordenlijst waarmee gespeeld wordt, en de woorden worden eruit gekopieerd. Kies een andere naam voor de nieuwe woordenlijst.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Maken</translation>
    </message>
</context>
<context>
    <name>CustomWordListEditor</name>
    <message>
        <source>Type mismatch: %1</source>
        <translation>Typen komen niet overeen: %1</translation>
    </message>
    <message>
        <source>Word Transfer</source>
        <translation>Woorden overnemen</translation>
    </message>
    <message>
        <source>Open &amp;Source Word List</source>
        <translation>&amp;Bronlijst openen</translation>
    </message>
    <message>
        <source>Open &amp;Destination Word List</source>
        <translation>&amp;Doellijst openen</translation>
    </message>
    <message>
        <source>Save In &amp;Alphabetical Order</source>
        <translation>Opslaan in &amp;alfabetische volgorde</translation>
    </message>
    <message>
        <source>Save In &amp;Entry Order</source>
        <translation>Opslaan in &amp;invoervolgorde</translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>Save and E&amp;xit</source>
        <translation>Opslaan en a&amp;fsluiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>Source Word List:</source>
        <translation>Bronlijst:</translation>
    </message>
    <message>
        <source>Destination Word List:</source>
        <translation>Doellijst:</translation>
    </message>
    <message>
        <source>S&amp;ource</source>
        <translation>B&amp;ron</translation>
    </message>
    <message>
        <source>Des&amp;tination</source>
        <translation>D&amp;oel</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Bron</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Doel</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Toevoegen</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>The changes to %1 are not saved. Save them before %2 is opened?</source>
        <translation>De wijzigingen in %1 zijn niet opgeslagen. Eerst opslaan voordat %2 geopend wordt?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Source file name must be different than destination file name.</source>
        <translation>De naam van het bronbestand moet verschillen van die van het doelbestand.</translation>
    </message>
    <message>
        <source>Destination file name must be different than source file name.</source>
        <translation>De naam van het doelbestand moet verschillen van die van het bronbestand.</translation>
    </message>
    <message>
        <source>You must select a destination word list.</source>
        <translation>U moet een doellijst kiezen.</translation>
    </message>
    <message>
        <source>You must select a source word list.</source>
        <translation>U moet een bronlijst kiezen.</translation>
    </message>
    <message>
        <source>This word is not in the source database.</source>
        <translation>Dit woord staat niet in de bronlijst.</translation>
    </message>
    <message>
        <source>A word list holds at most %1 entries: the destination has %2, so these %3 words were not added.</source>
        <translation>Een woordenlijst bevat hoogstens %1 items: de doellijst heeft er %2, dus deze %3 woorden zijn niet toegevoegd.</translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> en nog %n</numerusform>
            <numerusform> en nog %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The destination already holds %1. It now holds them twice; Delete removes a word added by mistake.</source>
        <translation>De doellijst bevat %1 al. Nu staat het er twee keer in; met Verwijderen haalt u een per ongeluk toegevoegd woord weg.</translation>
    </message>
    <message>
        <source>This word list does not contain any words. It will not be saved.</source>
        <translation>Deze woordenlijst bevat geen woorden. Ze wordt niet opgeslagen.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
</context>
<context>
    <name>DatabaseEditor</name>
    <message>
        <source>Word List Editor</source>
        <translation>Woordenlijsteditor</translation>
    </message>
    <message>
        <source>Word &amp;List</source>
        <extracomment>The list of words being edited (a word list file), not a list in general.</extracomment>
        <translation>Woorden&amp;lijst</translation>
    </message>
    <message>
        <source>&amp;Word</source>
        <extracomment>The word to be guessed in the game, as one entry of the list.</extracomment>
        <translation>&amp;Woord</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Woord</translation>
    </message>
    <message>
        <source>De&amp;finition</source>
        <extracomment>The clue shown for the word: a short explanation a child reads.</extracomment>
        <translation>O&amp;mschrijving</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Omschrijving</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Toevoegen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>&amp;Save and Exit</source>
        <translation>Bewaar + &amp;sluit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Openen...</translation>
    </message>
    <message>
        <source>Save In &amp;Alphabetical Order</source>
        <translation>Opslaan in &amp;alfabetische volgorde</translation>
    </message>
    <message>
        <source>Save In &amp;Entry Order</source>
        <translation>Opslaan in &amp;invoervolgorde</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>Save and E&amp;xit</source>
        <translation>Opslaan en a&amp;fsluiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>K&amp;nippen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Plakken</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles selecteren</translation>
    </message>
    <message>
        <source>Add &amp;Math Functions</source>
        <translation>&amp;Rekenopgaven toevoegen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Typen komen niet overeen</translation>
    </message>
    <message>
        <source>A word list holds at most %1 entries, and this one is full. Delete an entry before adding another.</source>
        <translation>Een woordenlijst bevat hoogstens %1 items, en deze is vol. Verwijder een item voordat u een nieuw toevoegt.</translation>
    </message>
    <message>
        <source>No word list file is open, so these words cannot be saved.</source>
        <translation>Er is geen woordenlijstbestand geopend, dus deze woorden kunnen niet opgeslagen worden.</translation>
    </message>
    <message>
        <source>This word list does not contain any words. It will not be saved.</source>
        <translation>Deze woordenlijst bevat geen woorden. Ze wordt niet opgeslagen.</translation>
    </message>
    <message>
        <source>Error loading from file.</source>
        <translation>Fout bij het laden uit het bestand.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>%1 was not opened: %2</source>
        <translation>%1 is niet geopend: %2</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>button: change the chosen entry</comment>
        <translation>Wijzi&amp;gen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>menu of undo, cut, copy and paste</comment>
        <translation>B&amp;ewerken</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>I&amp;mporteren…</translation>
    </message>
    <message>
        <source>Line %1 is not %2 text.</source>
        <translation>Regel %1 is geen %2-tekst.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>%1 was not imported: %2</source>
        <translation>%1 is niet geïmporteerd: %2</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text: a spreadsheet saved it in a code page of its own. Choose the one that shows its letters right.</source>
        <translation>%1 is geen UTF-8-tekst: een spreadsheetprogramma heeft het in een eigen codetabel opgeslagen. Kies de codetabel waarin de letters goed worden weergegeven.</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codering</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>en nog %1</translation>
    </message>
    <message>
        <source>%1 was not imported:
%2</source>
        <translation>%1 is niet geïmporteerd:
%2</translation>
    </message>
    <message>
        <source>%1 gives no words%2; nothing was imported.</source>
        <translation>%1 levert geen woorden op%2; er is niets geïmporteerd.</translation>
    </message>
    <message>
        <source>With the %1 new entries of %2 the list would hold %3, but a word list holds at most %4 entries; nothing was imported.</source>
        <translation>Met de %1 nieuwe items uit %2 zou de lijst er %3 bevatten, maar een woordenlijst bevat hoogstens %4 items; er is niets geïmporteerd.</translation>
    </message>
    <message>
        <source>Langua&amp;ge</source>
        <translation>L&amp;ijsttaal</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Sa&amp;ve As...</source>
        <translation>O&amp;pslaan als...</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>The words of this list mix scripts whose letters look alike (Latin A, Greek Α, Cyrillic А), as in “%1”. The list was saved; the board shows the letters of each script on a row of their own, but a child may still take one for another.</source>
        <extracomment>After a save. %1 is a word of the list. The three letters in brackets are a Latin A, a Greek Alpha and a Cyrillic A: keep them as they are.</extracomment>
        <translation>De woorden van deze lijst mengen schriften waarvan de letters op elkaar lijken (Latijnse A, Griekse Α, Cyrillische А), zoals in “%1”. De lijst is opgeslagen; het bord toont de letters van elk schrift op een eigen rij, maar een kind kan ze nog steeds verwarren.</translation>
    </message>
    <message>
        <source>The words of this list mix scripts whose letters look alike (Latin A, Greek Α, Cyrillic А), as in “%1” and “%2”. The list was saved; the board shows the letters of each script on a row of their own, but a child may still take one for another.</source>
        <extracomment>After a save. %1 and %2 are words of the list. The three letters in brackets are a Latin A, a Greek Alpha and a Cyrillic A: keep them as they are.</extracomment>
        <translation>De woorden van deze lijst mengen schriften waarvan de letters op elkaar lijken (Latijnse A, Griekse Α, Cyrillische А), zoals in “%1” en “%2”. De lijst is opgeslagen; het bord toont de letters van elk schrift op een eigen rij, maar een kind kan ze nog steeds verwarren.</translation>
    </message>
</context>
<context>
    <name>DialogPrompter</name>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
</context>
<context>
    <name>EditMathForm</name>
    <message>
        <source>Add Math Funtions To List</source>
        <translation>Rekenopgaven aan de lijst toevoegen</translation>
    </message>
    <message>
        <source>&amp;Additon</source>
        <translation>&amp;Optellen</translation>
    </message>
    <message>
        <source>&amp;Subtraction</source>
        <translation>A&amp;ftrekken</translation>
    </message>
    <message>
        <source>&amp;Multiplication</source>
        <translation>&amp;Vermenigvuldigen</translation>
    </message>
    <message>
        <source>&amp;Division</source>
        <translation>&amp;Delen</translation>
    </message>
    <message>
        <source>Numbers &amp;from</source>
        <translation>&amp;Getallen van</translation>
    </message>
    <message>
        <source>Numbers from</source>
        <translation>Getallen van</translation>
    </message>
    <message>
        <source>The first number of the range</source>
        <translation>Het eerste getal van het bereik</translation>
    </message>
    <message>
        <source>&amp;to</source>
        <translation>&amp;tot</translation>
    </message>
    <message>
        <source>to</source>
        <translation>tot</translation>
    </message>
    <message>
        <source>The last number of the range</source>
        <translation>Het laatste getal van het bereik</translation>
    </message>
    <message>
        <source>&amp;Include all possible combinations in this range..</source>
        <translation>&amp;Alle mogelijke combinaties in dit bereik opnemen..</translation>
    </message>
    <message>
        <source>&amp;Randomly generate </source>
        <translation>&amp;Willekeurig maken: </translation>
    </message>
    <message>
        <source>Randomly generate</source>
        <translation>Willekeurig maken</translation>
    </message>
    <message>
        <source>combinations from this range for each selected operation.</source>
        <translation>combinaties uit dit bereik voor elke gekozen bewerking.</translation>
    </message>
    <message>
        <source>combinations from this </source>
        <translation>combinaties uit dit </translation>
    </message>
    <message>
        <source>range for each selected operation.</source>
        <translation>bereik voor elke gekozen bewerking.</translation>
    </message>
    <message>
        <source>Allow &amp;negative answers for subtraction</source>
        <translation>&amp;Negatieve antwoorden toestaan bij aftrekken</translation>
    </message>
    <message>
        <source>Allow fra&amp;ctions in answers for division</source>
        <translation>&amp;Breuken toestaan in antwoorden bij delen</translation>
    </message>
    <message>
        <source>Add F&amp;unctions</source>
        <translation>Opgaven toevoeg&amp;en</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Please enter a number</source>
        <translation>Voer een getal in</translation>
    </message>
</context>
<context>
    <name>EndScreenWindow</name>
    <message>
        <source>Hangman</source>
        <translation>Galgje</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>File not found: %1</source>
        <translation>Bestand niet gevonden: %1</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Index buiten het bereik</translation>
    </message>
    <message>
        <source>Cancel was selected.</source>
        <translation>Er is op Annuleren geklikt.</translation>
    </message>
    <message>
        <source>Path/File access error: %1 (%2)</source>
        <translation>Fout bij toegang tot pad/bestand: %1 (%2)</translation>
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
        <translation>%1 is door een ander programma gewijzigd sinds het hier geopend werd.

De woorden die hier getoond worden eroverheen schrijven? Kies Nee om de andere versie te houden; de woorden die hier getoond worden, blijven dan onopgeslagen.</translation>
    </message>
</context>
<context>
    <name>GallowsPicture</name>
    <message>
        <source>Gallows</source>
        <translation>Galg</translation>
    </message>
    <message>
        <source>%1 of %2 parts drawn</source>
        <translation>%1 van %2 delen getekend</translation>
    </message>
</context>
<context>
    <name>GameBoard</name>
    <message>
        <source>Your word list has less than 2 words. You must select a word list with at least 2 words to play the game.</source>
        <translation>Uw woordenlijst heeft minder dan 2 woorden. U moet een woordenlijst met minstens 2 woorden kiezen om het spel te spelen.</translation>
    </message>
    <message>
        <source>Error in word list. Please select a different word list.</source>
        <translation>Fout in de woordenlijst. Kies een andere woordenlijst.</translation>
    </message>
    <message>
        <source>Not a number: OK leaves the setting as it is.</source>
        <translation>Geen getal: met OK blijft de instelling zoals ze is.</translation>
    </message>
    <message>
        <source>At most 10: the gallows has ten parts. OK sets 10, the hint always offered.</source>
        <translation>Hoogstens 10: de galg heeft tien delen. OK zet 10 in, de hint wordt dan altijd aangeboden.</translation>
    </message>
    <message>
        <source>At least 0: OK sets 0, which turns hints off.</source>
        <translation>Minstens 0: OK zet 0 in, waarmee hints uitgeschakeld worden.</translation>
    </message>
    <message>
        <source>How many guesses remaining when hints are enabled? (0 disables hints, for 10 they are always enabled)</source>
        <translation>Bij hoeveel resterende beurten worden hints ingeschakeld? (0 schakelt hints uit, bij 10 zijn ze altijd ingeschakeld)</translation>
    </message>
    <message>
        <source>The letters on the board have changed, so a new word has been chosen.</source>
        <translation>De letters op het bord zijn veranderd, dus er is een nieuw woord gekozen.</translation>
    </message>
</context>
<context>
    <name>GameRules</name>
    <message>
        <source>No hint in database for this word.</source>
        <translation>Geen hint in de lijst voor dit woord.</translation>
    </message>
</context>
<context>
    <name>HelpBook</name>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>it is too large to be a help file</source>
        <translation>het is te groot voor een helpbestand</translation>
    </message>
    <message>
        <source>it has no contents page</source>
        <translation>het heeft geen inhoudspagina</translation>
    </message>
</context>
<context>
    <name>HelpBundle</name>
    <message>
        <source>the header</source>
        <translation>de kop</translation>
    </message>
    <message>
        <source>the tree of files</source>
        <translation>de bestandsboom</translation>
    </message>
    <message>
        <source>a name</source>
        <translation>een naam</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>een bestand</translation>
    </message>
    <message>
        <source>it is not a sound help file: %1</source>
        <translation>het is geen geldig helpbestand: %1</translation>
    </message>
    <message>
        <source>%1 lies outside the file</source>
        <translation>%1 ligt buiten het bestand</translation>
    </message>
    <message>
        <source>a file or folder has no usable name</source>
        <translation>een bestand of map heeft geen bruikbare naam</translation>
    </message>
    <message>
        <source>it does not start as one</source>
        <translation>het begint niet als een helpbestand</translation>
    </message>
    <message>
        <source>version %1 is not one that is read</source>
        <translation>versie %1 wordt niet gelezen</translation>
    </message>
    <message>
        <source>its header points into itself</source>
        <translation>de kop verwijst naar zichzelf</translation>
    </message>
    <message>
        <source>it has no folder at its root</source>
        <translation>het heeft geen map aan de basis</translation>
    </message>
    <message>
        <source>a folder&apos;s files lie outside its tree</source>
        <translation>de bestanden van een map liggen buiten de boom ervan</translation>
    </message>
    <message>
        <source>it holds more files than any help</source>
        <translation>het bevat meer bestanden dan welke help ook</translation>
    </message>
    <message>
        <source>a file belongs to two folders</source>
        <translation>een bestand hoort bij twee mappen</translation>
    </message>
    <message>
        <source>a file&apos;s name is longer than any in a help file</source>
        <translation>de naam van een bestand is langer dan welke in een helpbestand ook</translation>
    </message>
    <message>
        <source>%1 is marked in a way that is not read</source>
        <translation>%1 is gemarkeerd op een manier die niet gelezen wordt</translation>
    </message>
    <message>
        <source>%1 is compressed</source>
        <translation>%1 is gecomprimeerd</translation>
    </message>
    <message>
        <source>its files share their bytes</source>
        <translation>de bestanden delen hun bytes</translation>
    </message>
    <message>
        <source>it holds two files named %1</source>
        <translation>het bevat twee bestanden met de naam %1</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>The help could not be found. It was looked for here:
%1</source>
        <translation>De help is niet gevonden. Er is hier naar gezocht:
%1</translation>
    </message>
    <message>
        <source>The help could not be opened: %1 is damaged or is not this program&apos;s help.</source>
        <translation>De help kon niet geopend worden: %1 is beschadigd of is niet de help van dit programma.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Tamblor Hangman Help</source>
        <translation>Tamblor Hangman Help</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Helppagina</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigatie</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Terug</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vooruit</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Trefwoorden</translation>
    </message>
    <message>
        <source>&amp;Type a word to look for:</source>
        <translation>Typ een &amp;woord om op te zoeken:</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>In&amp;dex</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Pages found</source>
        <translation>Gevonden pagina&apos;s</translation>
    </message>
    <message>
        <source>&amp;Find pages with the words:</source>
        <translation>Pagina&apos;s &amp;met de woorden:</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Zoeken</translation>
    </message>
    <message>
        <source>No page has all of these words.</source>
        <translation>Geen enkele pagina bevat al deze woorden.</translation>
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
        <translation>%1, regel %2: meer dan %3 bytes zonder opmaak; een woordenlijst bevat geen zo lange tekst</translation>
    </message>
    <message>
        <source>the document type declares entities; a KVTML document declares none</source>
        <translation>de documenttypedeclaratie declareert entiteiten; een KVTML-document declareert er geen</translation>
    </message>
    <message>
        <source>%1, line %2: not UTF-8 text, though the document says it is</source>
        <translation>%1, regel %2: geen UTF-8-tekst, hoewel het document zegt dat het dat is</translation>
    </message>
    <message>
        <source>not well-formed XML: %1</source>
        <translation>geen goedgevormde XML: %1</translation>
    </message>
    <message>
        <source>%1 is not KVTML</source>
        <translation>%1 is geen KVTML</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, regel %2: %3</translation>
    </message>
    <message>
        <source>elements nested more than %1 deep; no KVTML document nests so deep</source>
        <translation>elementen meer dan %1 niveaus diep genest; geen KVTML-document nest zo diep</translation>
    </message>
    <message>
        <source>%1 is an XML document of another kind, not KVTML</source>
        <translation>%1 is een XML-document van een andere soort, geen KVTML</translation>
    </message>
    <message>
        <source>%1 is KVTML of version %2; versions 1 and 2 are read</source>
        <translation>%1 is KVTML van versie %2; versies 1 en 2 worden gelezen</translation>
    </message>
    <message>
        <source>a text of more than %1 characters; a word list holds none so long</source>
        <translation>een tekst van meer dan %1 tekens; een woordenlijst bevat geen zo lange</translation>
    </message>
    <message>
        <source>entry %1 is one more than a word list holds: at most %2 entries</source>
        <translation>item %1 is er één meer dan een woordenlijst bevat: hoogstens %2 items</translation>
    </message>
    <message>
        <source>%1 names no translation</source>
        <translation>%1 noemt geen vertaling</translation>
    </message>
    <message>
        <source>%1 has no translation &quot;%2&quot;; it has %3</source>
        <translation>%1 heeft geen vertaling &quot;%2&quot;; het heeft %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Woord</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Switch Application Language</source>
        <translation>Taal van het programma wijzigen</translation>
    </message>
    <message>
        <source>&amp;Language of the program:</source>
        <translation>&amp;Taal van het programma:</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Talen</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>De taal van het bureaublad</translation>
    </message>
    <message>
        <source>The new language is used the next time Tamblor Hangman starts.</source>
        <translation>De nieuwe taal wordt gebruikt wanneer Tamblor Hangman de volgende keer start.</translation>
    </message>
</context>
<context>
    <name>LeavingQuestion</name>
    <message>
        <source>Do you really want to exit without saving changes?</source>
        <translation>Wilt u echt afsluiten zonder de wijzigingen op te slaan?</translation>
    </message>
    <message>
        <source>The word list could not be saved.

%1

Do you want to save the words under another name?</source>
        <translation>De woordenlijst kon niet worden opgeslagen.

%1

Wilt u de woorden onder een andere naam opslaan?</translation>
    </message>
    <message>
        <source>%1 is not a file. Choose another name.</source>
        <translation>%1 is geen bestand. Kies een andere naam.</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 bestaat al. Wilt u het vervangen?</translation>
    </message>
</context>
<context>
    <name>LetterTile</name>
    <message>
        <source>right guess</source>
        <translation>goed geraden</translation>
    </message>
    <message>
        <source>wrong guess</source>
        <translation>fout geraden</translation>
    </message>
    <message>
        <source>not guessed</source>
        <translation>niet geraden</translation>
    </message>
</context>
<context>
    <name>ListChecker</name>
    <message>
        <source>header: the longest word length (line 1) is not a number</source>
        <translation>kop: de lengte van het langste woord (regel 1) is geen getal</translation>
    </message>
    <message>
        <source>header: the longest word length is %1, above %2, so the game warns that the list holds words longer than %2 characters each time it loads it</source>
        <translation>kop: de lengte van het langste woord is %1, meer dan %2, dus het spel waarschuwt elke keer dat het de lijst laadt dat er woorden van meer dan %2 tekens in staan</translation>
    </message>
    <message>
        <source>header: the longest definition length (line 2) is not a number</source>
        <translation>kop: de lengte van de langste omschrijving (regel 2) is geen getal</translation>
    </message>
    <message>
        <source>header: the entry count (line 3) is not a number, so the game takes the list for empty and refuses to play it</source>
        <translation>kop: het aantal items (regel 3) is geen getal, dus het spel houdt de lijst voor leeg en weigert ermee te spelen</translation>
    </message>
    <message>
        <source>header: the entry count is %1, below zero, so the game takes the list for empty and refuses to play it</source>
        <translation>kop: het aantal items is %1, onder nul, dus het spel houdt de lijst voor leeg en weigert ermee te spelen</translation>
    </message>
    <message>
        <source>header: the entry count is %1, and the game refuses a list of fewer than 2 words</source>
        <translation>kop: het aantal items is %1, en het spel weigert een lijst met minder dan 2 woorden</translation>
    </message>
    <message>
        <source>header: entry count %1 but the file holds %2; the game can draw the %3</source>
        <translation>kop: aantal items %1 maar het bestand bevat %2; het spel kan %3 kiezen</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>1 paar</translation>
    </message>
    <message>
        <source>%1 pairs</source>
        <translation>%1 paren</translation>
    </message>
    <message>
        <source>empty entry</source>
        <translation>het lege item</translation>
    </message>
    <message>
        <source>%1 empty entries</source>
        <translation>de %1 lege items</translation>
    </message>
    <message>
        <source>header: entry count %1 but the file holds %2; the game never plays the last %3</source>
        <translation>kop: aantal items %1 maar het bestand bevat %2; het spel speelt %3 nooit</translation>
    </message>
    <message>
        <source>one</source>
        <translation>het laatste</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>de laatste %1</translation>
    </message>
    <message>
        <source>word</source>
        <translation>woord</translation>
    </message>
    <message>
        <source>definition</source>
        <translation>omschrijving</translation>
    </message>
    <message>
        <source>entry %1: the %2 has %3 characters; a word list holds texts of at most %4</source>
        <translation>item %1: de %2 heeft %3 tekens; een woordenlijst bevat teksten van hoogstens %4</translation>
    </message>
    <message>
        <source>entry %1: the word is empty</source>
        <translation>item %1: het woord is leeg</translation>
    </message>
    <message>
        <source>entry %1: %2 has %3 characters; the game plays words of at most %4</source>
        <translation>item %1: %2 heeft %3 tekens; het spel speelt woorden van hoogstens %4</translation>
    </message>
    <message>
        <source>entry %1: %2 has no letter and no digit; no game can guess it</source>
        <translation>item %1: %2 heeft geen letter en geen cijfer; geen enkel spel kan het raden</translation>
    </message>
    <message>
        <source>duplicate word %1 at entries %2</source>
        <translation>dubbel woord %1 bij items %2</translation>
    </message>
    <message>
        <source>line %1: byte 0x%2 is not a Windows-1252 character</source>
        <translation>regel %1: byte 0x%2 is geen Windows-1252-teken</translation>
    </message>
    <message>
        <source>the file&apos;s text looks like UTF-8, not Windows-1252: accented letters will show as two or three wrong characters (import a UTF-8 text with &apos;hangman-wordlist import&apos;)</source>
        <translation>de tekst van het bestand lijkt UTF-8, geen Windows-1252: letters met accenten verschijnen als twee of drie verkeerde tekens (importeer een UTF-8-tekst met &apos;hangman-wordlist import&apos;)</translation>
    </message>
    <message>
        <source>the words mix scripts whose letters look alike (Latin A, Greek Α, Cyrillic А); the board shows each script&apos;s letters on rows of their own</source>
        <translation>de woorden mengen schriften waarvan de letters op elkaar lijken (Latijnse A, Griekse Α, Cyrillische А); het bord toont de letters van elk schrift op eigen rijen</translation>
    </message>
    <message>
        <source>line %1: byte 0x%2 is not UTF-8; it shows as the replacement character U+FFFD</source>
        <translation>regel %1: byte 0x%2 is geen UTF-8; het verschijnt als het vervangingsteken U+FFFD</translation>
    </message>
</context>
<context>
    <name>ListImport</name>
    <message>
        <source>&quot;%1…&quot; (%2 characters)</source>
        <translation>&quot;%1…&quot; (%2 tekens)</translation>
    </message>
    <message>
        <source>%1, line %2: not %3 text</source>
        <translation>%1, regel %2: geen %3-tekst</translation>
    </message>
    <message>
        <source>%1, line %2: a double quote opens a field here that is never closed</source>
        <translation>%1, regel %2: een dubbel aanhalingsteken opent hier een veld dat nooit gesloten wordt</translation>
    </message>
    <message>
        <source>%1 has one column: each line needs a word, then a tab, a comma or a semicolon, then its definition (a line may leave the definition out when others have one)</source>
        <translation>%1 heeft één kolom: elke regel heeft een woord nodig, dan een tab, een komma of een puntkomma, en dan de omschrijving (een regel mag de omschrijving weglaten als andere er een hebben)</translation>
    </message>
    <message>
        <source> (columns separated by %1s)</source>
        <translation> (scheidingsteken tussen de kolommen: %1)</translation>
    </message>
    <message>
        <source>%1, line %2: %3 and %4 are taken for the names of the columns and left out</source>
        <translation>%1, regel %2: %3 en %4 worden opgevat als de namen van de kolommen en weggelaten</translation>
    </message>
    <message>
        <source>%1, line %2: no word; the line is left out</source>
        <translation>%1, regel %2: geen woord; de regel wordt weggelaten</translation>
    </message>
    <message>
        <source>1 line has more than two fields; the fields after the word are taken together as its definition</source>
        <translation>1 regel heeft meer dan twee velden; de velden na het woord worden samen als de omschrijving genomen</translation>
    </message>
    <message>
        <source>%1 lines have more than two fields; the fields after the word are taken together as the definition</source>
        <translation>%1 regels hebben meer dan twee velden; de velden na het woord worden samen als de omschrijving genomen</translation>
    </message>
    <message>
        <source>%1, %2: %3 looks like the name of a column; it is written as an entry</source>
        <translation>%1, %2: %3 lijkt op de naam van een kolom; het wordt als item geschreven</translation>
    </message>
    <message>
        <source> (translation &quot;%1&quot;; left out: %2 marked inactive, %3 without text)</source>
        <translation> (vertaling &quot;%1&quot;; weggelaten: %2 als inactief gemarkeerd, %3 zonder tekst)</translation>
    </message>
    <message>
        <source>%1, %2: a double quote in its word or definition is written as an apostrophe; a word list holds no double quote</source>
        <translation>%1, %2: een dubbel aanhalingsteken in het woord of de omschrijving wordt als apostrof geschreven; een woordenlijst bevat geen dubbele aanhalingstekens</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>regel %1</translation>
    </message>
    <message>
        <source>entry %1 (line %2)</source>
        <translation>item %1 (regel %2)</translation>
    </message>
    <message>
        <source>%1, %2: a text of more than %3 characters; a word list holds none so long</source>
        <translation>%1, %2: een tekst van meer dan %3 tekens; een woordenlijst bevat geen zo lange</translation>
    </message>
    <message>
        <source>read as %1</source>
        <translation>gelezen als %1</translation>
    </message>
    <message>
        <source>Imported from %1%2:</source>
        <translation>Geïmporteerd uit %1%2:</translation>
    </message>
    <message>
        <source>1 entry added.</source>
        <translation>1 item toegevoegd.</translation>
    </message>
    <message>
        <source>%1 entries added.</source>
        <translation>%1 items toegevoegd.</translation>
    </message>
    <message>
        <source>the first row, taken for the names of the columns</source>
        <translation>de eerste rij, opgevat als de namen van de kolommen</translation>
    </message>
    <message>
        <source>1 entry the list already has, or the file has twice</source>
        <translation>1 item dat al in de lijst staat, of twee keer in het bestand</translation>
    </message>
    <message>
        <source>%1 entries the list already has, or the file has twice</source>
        <translation>%1 items die al in de lijst staan, of twee keer in het bestand</translation>
    </message>
    <message>
        <source>1 line without a word</source>
        <translation>1 regel zonder woord</translation>
    </message>
    <message>
        <source>%1 lines without a word</source>
        <translation>%1 regels zonder woord</translation>
    </message>
    <message>
        <source>1 entry marked inactive or without text</source>
        <translation>1 item dat als inactief gemarkeerd is of geen tekst heeft</translation>
    </message>
    <message>
        <source>%1 entries marked inactive or without text</source>
        <translation>%1 items die als inactief gemarkeerd zijn of geen tekst hebben</translation>
    </message>
    <message>
        <source>Left out: %1.</source>
        <translation>Weggelaten: %1.</translation>
    </message>
    <message>
        <source>1 entry whose double quotes became apostrophes</source>
        <translation>1 item waarvan de dubbele aanhalingstekens apostroffen werden</translation>
    </message>
    <message>
        <source>%1 entries whose double quotes became apostrophes</source>
        <translation>%1 items waarvan de dubbele aanhalingstekens apostroffen werden</translation>
    </message>
    <message>
        <source>1 entry with a text cut to %2 characters</source>
        <translation>1 item met een tekst ingekort tot %2 tekens</translation>
    </message>
    <message>
        <source>%1 entries with a text cut to %2 characters</source>
        <translation>%1 items met een tekst ingekort tot %2 tekens</translation>
    </message>
    <message>
        <source>Changed to fit a word list: %1.</source>
        <translation>Aangepast voor een woordenlijst: %1.</translation>
    </message>
    <message>
        <source>The new entries are not saved yet: Save keeps them, Cancel leaves them out.</source>
        <translation>De nieuwe items zijn nog niet opgeslagen: Opslaan houdt ze, Annuleren laat ze weg.</translation>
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
        <translation>Nieuwe woordenlijst maken</translation>
    </message>
    <message>
        <source>Select Word List</source>
        <translation>Woordenlijst kiezen</translation>
    </message>
    <message>
        <source>Restart Game</source>
        <translation>Spel opnieuw beginnen</translation>
    </message>
    <message>
        <source>Enable Hints</source>
        <translation>Hints inschakelen</translation>
    </message>
    <message>
        <source>When Shown</source>
        <translation>Wanneer tonen</translation>
    </message>
    <message>
        <source>Enable Keyboard</source>
        <translation>Toetsenbord inschakelen</translation>
    </message>
    <message>
        <source>Accented letters count as plain letters</source>
        <translation>Letters met accenten tellen als gewone letters</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Edit Word List</source>
        <translation>Woordenlijst bewerken</translation>
    </message>
    <message>
        <source>Transfer Words </source>
        <translation>Woorden overnemen </translation>
    </message>
    <message>
        <source>How To Play </source>
        <translation>Hoe speel je het </translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Helponderwerpen</translation>
    </message>
    <message>
        <source>Technical Support</source>
        <translation>Technische ondersteuning</translation>
    </message>
    <message>
        <source>About Tamblor Hangman</source>
        <translation>Over Tamblor Hangman</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Hints</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bewerken</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>This word list contains words longer than 20 characters. These words will not be used while playing Hangman.</source>
        <translation>Deze woordenlijst bevat woorden van meer dan 20 tekens. Deze woorden worden niet gebruikt tijdens het spelen van Galgje.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Switch Application Language…</source>
        <translation>Taal van het programma wijzigen…</translation>
    </message>
</context>
<context>
    <name>OldListConverter</name>
    <message>
        <source>%1 holds %2 records, but a word list holds at most %3; it was not changed</source>
        <translation>%1 bevat %2 records, maar een woordenlijst bevat hoogstens %3; het is niet gewijzigd</translation>
    </message>
    <message>
        <source>the backup copy could not be written (%1)</source>
        <translation>de reservekopie kon niet geschreven worden (%1)</translation>
    </message>
    <message>
        <source>%1 is a word list of the current format already; it was not changed</source>
        <translation>%1 is al een woordenlijst in het huidige formaat; het is niet gewijzigd</translation>
    </message>
</context>
<context>
    <name>PlayersDialog</name>
    <message>
        <source>Players</source>
        <translation>Spelers</translation>
    </message>
    <message>
        <source>&amp;Children who play on this computer:</source>
        <translation>&amp;Kinderen die op deze computer spelen:</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Toevoegen…</translation>
    </message>
    <message>
        <source>&amp;Rename…</source>
        <translation>&amp;Hernoemen…</translation>
    </message>
    <message>
        <source>Re&amp;move…</source>
        <translation>&amp;Verwijderen…</translation>
    </message>
    <message>
        <source>&amp;Play Now</source>
        <translation>Nu &amp;spelen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>The name of the child:</source>
        <translation>De naam van het kind:</translation>
    </message>
    <message>
        <source>There is already a player named %1.</source>
        <translation>Er is al een speler met de naam %1.</translation>
    </message>
    <message>
        <source>The new name of %1:</source>
        <translation>De nieuwe naam van %1:</translation>
    </message>
    <message>
        <source>Remove %1 and every record of their games? This cannot be undone.</source>
        <translation>%1 en alle gegevens van de gespeelde spellen verwijderen? Dit kan niet ongedaan gemaakt worden.</translation>
    </message>
</context>
<context>
    <name>ProgramVersion</name>
    <message>
        <source>Version %1.%2.%3 for %4</source>
        <translation>Versie %1.%2.%3 voor %4</translation>
    </message>
</context>
<context>
    <name>ProgressMenu</name>
    <message>
        <source>Players…</source>
        <translation>Spelers…</translation>
    </message>
    <message>
        <source>Progress Report…</source>
        <translation>Voortgangsrapport…</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Speler</translation>
    </message>
</context>
<context>
    <name>ProgressReport</name>
    <message>
        <source>Progress Report</source>
        <translation>Voortgangsrapport</translation>
    </message>
    <message>
        <source>No games have been recorded yet.</source>
        <translation>Er zijn nog geen spellen vastgelegd.</translation>
    </message>
    <message>
        <source>The class: words most missed</source>
        <translation>De klas: de vaakst gemiste woorden</translation>
    </message>
    <message>
        <source>No word has been missed.</source>
        <translation>Er is geen woord gemist.</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Woord</translation>
    </message>
    <message>
        <source>Times missed</source>
        <translation>Keren gemist</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Kinderen</translation>
    </message>
    <message>
        <source>Last missed</source>
        <translation>Laatst gemist</translation>
    </message>
    <message>
        <source>Games played: %1, won: %2, lost: %3, given up: %4.</source>
        <translation>Gespeelde spellen: %1, gewonnen: %2, verloren: %3, opgegeven: %4.</translation>
    </message>
    <message>
        <source>Words missed most</source>
        <translation>Vaakst gemiste woorden</translation>
    </message>
    <message>
        <source>Progress per list, week by week</source>
        <translation>Voortgang per lijst, week na week</translation>
    </message>
    <message>
        <source>week of %1: %2 of %3 won (%4%)</source>
        <translation>week van %1: %2 van %3 gewonnen (%4%)</translation>
    </message>
    <message>
        <source>Computer,Child,List,Word,Result,Wrong guesses,Letters guessed,Played</source>
        <translation>Computer,Kind,Lijst,Woord,Resultaat,Foute beurten,Geraden letters,Gespeeld</translation>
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
        <translation>opgegeven</translation>
    </message>
</context>
<context>
    <name>ProgressReportWindow</name>
    <message>
        <source>Progress Report</source>
        <translation>Voortgangsrapport</translation>
    </message>
    <message>
        <source>Classroom Folder</source>
        <translation>Klasmap</translation>
    </message>
    <message>
        <source>Classroom &amp;folder:</source>
        <translation>&amp;Klasmap:</translation>
    </message>
    <message>
        <source>Classroom folder</source>
        <translation>Klasmap</translation>
    </message>
    <message>
        <source>None: this computer only</source>
        <translation>Geen: alleen deze computer</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>Kie&amp;zen…</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Afdrukken…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Opslaan als P&amp;DF…</translation>
    </message>
    <message>
        <source>Save as &amp;CSV…</source>
        <translation>Opslaan als &amp;CSV…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>This computer&apos;s results could not be written into the classroom folder: %1</source>
        <translation>De resultaten van deze computer konden niet in de klasmap geschreven worden: %1</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Opslaan als PDF</translation>
    </message>
    <message>
        <source>PDF Documents (*.pdf)</source>
        <translation>PDF-documenten (*.pdf)</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>Het rapport kon niet opgeslagen worden als %1.</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Opslaan als CSV</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
</context>
<context>
    <name>ProgressStore</name>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 is geen bestand.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made.</source>
        <translation>de map %1 kan niet aangemaakt worden.</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt is not installed.</source>
        <translation>het SQLite-stuurprogramma van Qt is niet geïnstalleerd.</translation>
    </message>
    <message>
        <source>the database cannot be read.</source>
        <translation>de database kan niet gelezen worden.</translation>
    </message>
    <message>
        <source>it was written by a newer version of the program.</source>
        <translation>het is geschreven door een nieuwere versie van het programma.</translation>
    </message>
    <message>
        <source>The children&apos;s progress cannot be recorded: %1 The game goes on without recording it.</source>
        <translation>De voortgang van de kinderen kan niet vastgelegd worden: %1 Het spel gaat door zonder die vast te leggen.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Enter a name for the new file</source>
        <translation>Voer een naam in voor het nieuwe bestand</translation>
    </message>
    <message>
        <source>This copy of the program has no speech. Install the packages speech-dispatcher, speech-dispatcher-espeak-ng and qt6-speech-speechd-plugin.</source>
        <translation>Deze kopie van het programma heeft geen spraak. Installeer de pakketten speech-dispatcher, speech-dispatcher-espeak-ng en qt6-speech-speechd-plugin.</translation>
    </message>
    <message>
        <source>No voice for the language of this list (%1). Install espeak-ng&apos;s voices for speech-dispatcher: the package speech-dispatcher-espeak-ng.</source>
        <translation>Geen stem voor de taal van deze lijst (%1). Installeer de stemmen van espeak-ng voor speech-dispatcher: het pakket speech-dispatcher-espeak-ng.</translation>
    </message>
    <message>
        <source>The speech service is not running or has no voices. Install the packages speech-dispatcher, speech-dispatcher-espeak-ng and qt6-speech-speechd-plugin, and check that the computer has a sound device.</source>
        <translation>De spraakdienst draait niet of heeft geen stemmen. Installeer de pakketten speech-dispatcher, speech-dispatcher-espeak-ng en qt6-speech-speechd-plugin, en controleer of de computer een geluidsapparaat heeft.</translation>
    </message>
</context>
<context>
    <name>ReadAloudControls</name>
    <message>
        <source>Read &amp;Aloud</source>
        <translation>&amp;Voorlezen</translation>
    </message>
    <message>
        <source>Say It Again</source>
        <translation>Nog een keer zeggen</translation>
    </message>
</context>
<context>
    <name>SayAgainButton</name>
    <message>
        <source>Say It Again</source>
        <translation>Nog een keer zeggen</translation>
    </message>
</context>
<context>
    <name>SorryDialog</name>
    <message>
        <source>SORRY !</source>
        <translation>JAMMER !</translation>
    </message>
    <message>
        <source>WORD:</source>
        <extracomment>End screen: the word that was not guessed, in capitals like the heading.</extracomment>
        <translation>WOORD:</translation>
    </message>
    <message>
        <source>The word</source>
        <translation>Het woord</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <extracomment>End screen: the clue of the word, in capitals like the heading.</extracomment>
        <translation>OMSCHRIJVING:</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Omschrijving</translation>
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
        <translation>Letters</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Cijfers</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The names of the groups of tiles on the board, such as &quot;Letters and digits&quot;.</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Latin letters</source>
        <translation>Latijnse letters</translation>
    </message>
    <message>
        <source>Greek letters</source>
        <translation>Griekse letters</translation>
    </message>
    <message>
        <source>Cyrillic letters</source>
        <translation>Cyrillische letters</translation>
    </message>
</context>
<context>
    <name>WelcomeDialog</name>
    <message>
        <source>Welcome to Tamblor Hangman</source>
        <translation>Welkom bij Tamblor Hangman</translation>
    </message>
    <message>
        <source>Welcome to Tamblor Hangman. Before starting, you must open a word list. Select an option below.</source>
        <translation>Welkom bij Tamblor Hangman. Voordat u begint, moet u een woordenlijst openen. Kies hieronder een mogelijkheid.</translation>
    </message>
    <message>
        <source>Open the sample word list, %1</source>
        <extracomment>%1 is the file name of the sample list, &quot;WORDS.DAT&quot; or the language&apos;s own list</extracomment>
        <translation>De voorbeeldwoordenlijst %1 openen</translation>
    </message>
    <message>
        <source>Select a word list to open</source>
        <translation>Een woordenlijst kiezen om te openen</translation>
    </message>
    <message>
        <source>Create a new word list</source>
        <translation>Een nieuwe woordenlijst maken</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>For a child who cannot read yet: Game &gt; Read Aloud says each letter, the word and what it means, in the language of the list.</source>
        <translation>Voor een kind dat nog niet kan lezen: Spel &gt; Voorlezen zegt elke letter, het woord en wat het betekent, in de taal van de lijst.</translation>
    </message>
</context>
<context>
    <name>WhoIsPlayingDialog</name>
    <message>
        <source>Who is playing?</source>
        <translation>Wie speelt er?</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Namen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spelen</translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>%1 could not be converted to a word list, and it was not changed: %2</source>
        <translation>%1 kon niet omgezet worden naar een woordenlijst en is niet gewijzigd: %2</translation>
    </message>
    <message>
        <source>This file does not appear to be in the current word list format. It might be from an older version of Tamblor Hangman or Lexiwend. The software will attempt to automatically update it. A backup copy will be saved as %1. If errors occur after this update, exit the program and restore your old file from %2</source>
        <translation>Dit bestand lijkt niet in het huidige woordenlijstformaat te zijn. Het komt misschien van een oudere versie van Tamblor Hangman of van Lexiwend. Het programma probeert het automatisch bij te werken. Een reservekopie wordt opgeslagen als %1. Als er na deze update fouten optreden, sluit dan het programma af en zet uw oude bestand terug uit %2</translation>
    </message>
    <message>
        <source>%1 holds bytes that are not UTF-8 text (the first on line %2, byte 0x%3). They show as the replacement character �, and saving the list keeps that character in their place.</source>
        <translation>%1 bevat bytes die geen UTF-8-tekst zijn (de eerste op regel %2, byte 0x%3). Ze verschijnen als het vervangingsteken �, en bij het opslaan van de lijst blijft dat teken op hun plaats staan.</translation>
    </message>
</context>
<context>
    <name>WordListBox</name>
    <message>
        <source>Word List</source>
        <extracomment>The list of the words of the file being edited.</extracomment>
        <translation>Woordenlijst</translation>
    </message>
    <message>
        <source>Type the beginning of a word to find it in the list</source>
        <translation>Typ het begin van een woord om het in de lijst te vinden</translation>
    </message>
</context>
<context>
    <name>WordListFormat</name>
    <message>
        <source>%1 is %2 bytes, too large for a word list: %3</source>
        <translation>%1 is %2 bytes, te groot voor een woordenlijst: %3</translation>
    </message>
    <message>
        <source>%1 holds more bytes than a word list can: %2</source>
        <translation>%1 bevat meer bytes dan een woordenlijst kan bevatten: %2</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 is een map, geen bestand</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is a device, a pipe or a socket); only regular files are read</source>
        <translation>%1 is geen gewoon bestand (het is een apparaat, een pipe of een socket); alleen gewone bestanden worden gelezen</translation>
    </message>
    <message>
        <source>%1: the folder does not exist</source>
        <translation>%1: de map bestaat niet</translation>
    </message>
    <message>
        <source>%1 changed while it was opened</source>
        <translation>%1 is gewijzigd terwijl het geopend werd</translation>
    </message>
    <message>
        <source>%1 is a folder; nothing was written</source>
        <translation>%1 is een map; er is niets geschreven</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is a device, a pipe or a socket); nothing was written</source>
        <translation>%1 is geen gewoon bestand (het is een apparaat, een pipe of een socket); er is niets geschreven</translation>
    </message>
    <message>
        <source>%1 is not a word list, nor a list of the old fixed-record format; it was not changed</source>
        <translation>%1 is geen woordenlijst, en ook geen lijst in het oude formaat met vaste records; het is niet gewijzigd</translation>
    </message>
    <message>
        <source> and 1 other</source>
        <translation> en 1 andere</translation>
    </message>
    <message>
        <source> and %1 others</source>
        <translation> en %1 andere</translation>
    </message>
    <message>
        <source>%1 cannot be saved: the folder %2 does not exist</source>
        <translation>%1 kan niet opgeslagen worden: de map %2 bestaat niet</translation>
    </message>
    <message>
        <source>%1 cannot be saved: no file can be written in the folder %2 (%3)</source>
        <translation>%1 kan niet opgeslagen worden: er kan geen bestand geschreven worden in de map %2 (%3)</translation>
    </message>
    <message>
        <source>A word list holds at most %1 entries; this one has %2. Delete some entries before saving.</source>
        <translation>Een woordenlijst bevat hoogstens %1 items; deze heeft er %2. Verwijder enkele items voordat u opslaat.</translation>
    </message>
    <message>
        <source>a word list file is at most %1 bytes</source>
        <translation>een woordenlijstbestand is hoogstens %1 bytes groot</translation>
    </message>
    <message>
        <source>%1 is no word list: it holds a field longer than any text of a list (at most 32767 characters, %2 bytes); it was read no further</source>
        <translation>%1 is geen woordenlijst: het bevat een veld dat langer is dan welke tekst van een lijst ook (hoogstens 32767 tekens, %2 bytes); het is niet verder gelezen</translation>
    </message>
    <message>
        <source>word</source>
        <translation>woord</translation>
    </message>
    <message>
        <source>definition</source>
        <translation>omschrijving</translation>
    </message>
    <message>
        <source>Entry %1 cannot be saved: its %2 takes %3 bytes, and a text of a word list takes at most %4 (32767 characters); nothing was written. Shorten it before saving.</source>
        <translation>Item %1 kan niet worden opgeslagen: het veld %2 neemt %3 bytes in, en een tekst van een woordenlijst neemt hoogstens %4 in (32767 tekens); er is niets geschreven. Maak het korter voordat u opslaat.</translation>
    </message>
    <message>
        <source>%1 cannot be saved: the list takes %2 bytes, and a word list file is at most %3 bytes (its characters take several bytes each); nothing was written. Delete some entries or shorten their texts.</source>
        <translation>%1 kan niet worden opgeslagen: de lijst neemt %2 bytes in, en een woordenlijstbestand is hoogstens %3 bytes groot (de tekens nemen elk meerdere bytes in); er is niets geschreven. Verwijder enkele items of maak hun teksten korter.</translation>
    </message>
</context>
<context>
    <name>WordListFormat::ListStream</name>
    <message>
        <source>%1 is no word list: it holds more than %2 entries, the most a list holds; it was read no further</source>
        <translation>%1 is geen woordenlijst: het bevat meer dan %2 items, het maximum voor een lijst; het is niet verder gelezen</translation>
    </message>
</context>
<context>
    <name>WordListTool</name>
    <message>
        <source>%1, %2: %3 has more than %4 characters; the game never plays it</source>
        <translation>%1, %2: %3 heeft meer dan %4 tekens; het spel speelt het nooit</translation>
    </message>
    <message>
        <source>%1, %2: %3 has no letter and no digit; no game can guess it</source>
        <translation>%1, %2: %3 heeft geen letter en geen cijfer; geen enkel spel kan het raden</translation>
    </message>
    <message>
        <source>%1, %2: %3 is the word of %4 again</source>
        <translation>%1, %2: %3 is opnieuw het woord van %4</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standaardinvoer</translation>
    </message>
    <message>
        <source>%1 exists; give --force to replace it</source>
        <translation>%1 bestaat; geef --force om het te vervangen</translation>
    </message>
    <message>
        <source>bad separator %1: --separator takes tab, comma or semicolon</source>
        <translation>ongeldig scheidingsteken %1: --separator verwacht tab, comma of semicolon</translation>
    </message>
    <message>
        <source>--separator tells how the columns of a table are separated; %1 is a KVTML document</source>
        <translation>--separator geeft aan hoe de kolommen van een tabel gescheiden zijn; %1 is een KVTML-document</translation>
    </message>
    <message>
        <source>--translation chooses a translation of a KVTML document; %1 is a text</source>
        <translation>--translation kiest een vertaling uit een KVTML-document; %1 is een tekst</translation>
    </message>
    <message>
        <source>nothing was written to %1</source>
        <translation>er is niets naar %1 geschreven</translation>
    </message>
    <message>
        <source>%1 gives no words%2; nothing was written</source>
        <translation>%1 levert geen woorden op%2; er is niets geschreven</translation>
    </message>
    <message>
        <source>This word list does not contain any words. It will not be saved.</source>
        <translation>Deze woordenlijst bevat geen woorden. Ze wordt niet opgeslagen.</translation>
    </message>
    <message>
        <source>%1 holds %2 words, but a word list holds at most %3; nothing was written</source>
        <translation>%1 bevat %2 woorden, maar een woordenlijst bevat hoogstens %3; er is niets geschreven</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>%1: %2 written</source>
        <translation>%1: %2 geschreven</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 item</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 items</translation>
    </message>
    <message>
        <source>replace LIST.DAT if it exists</source>
        <translation>LIST.DAT vervangen als het bestaat</translation>
    </message>
    <message>
        <source>what separates the columns of a table</source>
        <translation>wat de kolommen van een tabel scheidt</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>the KVTML translation to import</source>
        <translation>de KVTML-vertaling die geïmporteerd wordt</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>0 (not a number)</source>
        <translation>0 (geen getal)</translation>
    </message>
    <message>
        <source>Longest word length: %1</source>
        <translation>Lengte van het langste woord: %1</translation>
    </message>
    <message>
        <source>Longest definition length: %1</source>
        <translation>Lengte van de langste omschrijving: %1</translation>
    </message>
    <message>
        <source>Entry count: %1</source>
        <translation>Aantal items: %1</translation>
    </message>
    <message>
        <source>Pairs in the file: %1</source>
        <translation>Paren in het bestand: %1</translation>
    </message>
    <message>
        <source>(not a number)</source>
        <translation>(geen getal)</translation>
    </message>
    <message>
        <source>%1: current word list format</source>
        <translation>%1: huidig woordenlijstformaat</translation>
    </message>
    <message>
        <source>header: longest word %1, longest definition %2, entry count %3; %4 in the file</source>
        <translation>kop: langste woord %1, langste omschrijving %2, aantal items %3; %4 in het bestand</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>1 paar</translation>
    </message>
    <message>
        <source>%1 pairs</source>
        <translation>%1 paren</translation>
    </message>
    <message>
        <source>problem: </source>
        <translation>probleem: </translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>Geen problemen gevonden.</translation>
    </message>
    <message>
        <source>1 problem found.</source>
        <translation>1 probleem gevonden.</translation>
    </message>
    <message>
        <source>%1 problems found.</source>
        <translation>%1 problemen gevonden.</translation>
    </message>
    <message>
        <source>entry %1: a character that KVTML cannot hold (a control character) was left out of its word or definition</source>
        <translation>item %1: een teken dat KVTML niet kan bevatten (een stuurteken) is weggelaten uit het woord of de omschrijving</translation>
    </message>
    <message>
        <source>entry %1: a tab in its word or definition was written as a space</source>
        <translation>item %1: een tab in het woord of de omschrijving is als spatie geschreven</translation>
    </message>
    <message>
        <source>%1 is already Windows-1252 text; nothing was changed.</source>
        <translation>%1 is al Windows-1252-tekst; er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>%1 holds characters that Windows-1252 cannot: %2; nothing was changed</source>
        <translation>%1 bevat tekens die Windows-1252 niet kan bevatten: %2; er is niets gewijzigd</translation>
    </message>
    <message>
        <source>Converted %1 to Windows-1252 text</source>
        <translation>%1 omgezet naar Windows-1252-tekst</translation>
    </message>
    <message>
        <source>convert rewrites a file in place; it does not read standard input</source>
        <translation>convert herschrijft een bestand ter plekke; het leest geen standaardinvoer</translation>
    </message>
    <message>
        <source>%1 is already in the current format; nothing was changed.</source>
        <translation>%1 heeft al het huidige formaat; er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>converting %1 failed, and it was not changed: %2</source>
        <translation>het omzetten van %1 is mislukt, en het is niet gewijzigd: %2</translation>
    </message>
    <message>
        <source>Converted %1 to the current format; the old file is kept in %2</source>
        <translation>%1 omgezet naar het huidige formaat; het oude bestand is bewaard in %2</translation>
    </message>
    <message>
        <source>print the header numbers and every entry as read</source>
        <translation>de kopgetallen en elk item zoals gelezen afdrukken</translation>
    </message>
    <message>
        <source>print JSON</source>
        <translation>JSON afdrukken</translation>
    </message>
    <message>
        <source>report problems a game meets: header numbers, too few words,
long words, words with nothing to guess (no letter, no digit),
texts longer than a list holds, duplicates, text that is not
Windows-1252</source>
        <translation>meldt problemen waar een spel op stuit: kopgetallen, te weinig
woorden, lange woorden, woorden zonder iets om te raden (geen
letter, geen cijfer), teksten langer dan een lijst bevat, dubbele
woorden, tekst die geen Windows-1252 is</translation>
    </message>
    <message>
        <source>print the list as UTF-8 lines &quot;word&lt;TAB&gt;definition&quot;; a tab
inside a word or definition is written as a space (with a
warning), since it would split the line on import. --kvtml
prints a KVTML 2 document instead: one translation, the
definitions as comments; a control character, which XML cannot
hold, is left out (with a warning)</source>
        <translation>drukt de lijst af als UTF-8-regels &quot;woord&lt;TAB&gt;omschrijving&quot;; een tab
in een woord of omschrijving wordt als spatie geschreven (met een
waarschuwing), omdat hij de regel bij het importeren zou splitsen.
--kvtml drukt in plaats daarvan een KVTML 2-document af: één
vertaling, de omschrijvingen als commentaar; een stuurteken, dat XML
niet kan bevatten, wordt weggelaten (met een waarschuwing)</translation>
    </message>
    <message>
        <source>print KVTML</source>
        <translation>KVTML afdrukken</translation>
    </message>
    <message>
        <source>convert a list of the old fixed-record format in place, as the
game does, keeping the old file as the backup named below; a
file that is not an old list is refused and not changed.
--windows-1252 rewrites a list saved as UTF-8 in Windows-1252,
for older copies of the program, when that holds all its
characters (else it names those it cannot and changes nothing)</source>
        <translation>zet een lijst in het oude formaat met vaste records ter plekke om,
zoals het spel doet, en houdt het oude bestand als de hieronder
genoemde reservekopie; een bestand dat geen oude lijst is, wordt
geweigerd en niet gewijzigd. --windows-1252 herschrijft een als
UTF-8 opgeslagen lijst in Windows-1252, voor oudere exemplaren van
het programma, als dat al zijn tekens kan bevatten (anders noemt
het de tekens die het niet kan bevatten en wijzigt het niets)</translation>
    </message>
    <message>
        <source>rewrite a UTF-8 list in Windows-1252</source>
        <translation>een UTF-8-lijst herschrijven in Windows-1252</translation>
    </message>
    <message>
        <source>Usage: hangman-wordlist COMMAND [OPTIONS] ARGUMENTS

Reads, checks and writes Tamblor Hangman word lists (.DAT files). A FILE to read may be
&quot;-&quot; for standard input; only regular files are read by name.

Commands:
</source>
        <translation>Gebruik: hangman-wordlist COMMAND [OPTIONS] ARGUMENTS

Leest, controleert en schrijft woordenlijsten van Tamblor Hangman (.DAT-bestanden). Een
te lezen FILE mag &quot;-&quot; zijn voor standaardinvoer; op naam worden alleen gewone bestanden
gelezen.

Opdrachten:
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
        <translation>  --help                      deze help afdrukken
  --version                   de versie van het programma afdrukken

show, export en check wijzigen nooit een bestand. Een omzetting bewaart het oude
bestand als
%1
waar het spel het ook bewaart; elke omzetting vervangt de kopie van de vorige.

Afsluitstatus:
  0  gelukt (check: geen problemen gevonden)
  1  check heeft problemen gevonden
  2  fout: ongeldige argumenten, een bestand dat niet gelezen of geschreven kan
     worden, of een bestand dat geen woordenlijst is
  3  het bestand heeft het oude formaat met vaste records en is niet gewijzigd
</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>waarschuwing: %1</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>opmerking: %1</translation>
    </message>
    <message>
        <source>&quot;%1…&quot; (%2 characters)</source>
        <translation>&quot;%1…&quot; (%2 tekens)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot; (see hangman-wordlist --help)</source>
        <translation>onbekende opdracht &quot;%1&quot; (zie hangman-wordlist --help)</translation>
    </message>
    <message>
        <source>unknown option %1 for %2 (see hangman-wordlist --help)</source>
        <translation>onbekende optie %1 voor %2 (zie hangman-wordlist --help)</translation>
    </message>
    <message>
        <source>usage: hangman-wordlist %1</source>
        <translation>gebruik: hangman-wordlist %1</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: bestand bestaat niet</translation>
    </message>
    <message>
        <source>%1 is of the old fixed-record format and was not changed; &apos;hangman-wordlist convert&apos; converts it</source>
        <translation>%1 heeft het oude formaat met vaste records en is niet gewijzigd; &apos;hangman-wordlist convert&apos; zet het om</translation>
    </message>
    <message>
        <source>%1 is a symbolic link to a file that does not exist; nothing was written</source>
        <translation>%1 is een symbolische koppeling naar een bestand dat niet bestaat; er is niets geschreven</translation>
    </message>
    <message>
        <source>unknown encoding %1: --encoding takes one of %2</source>
        <translation>onbekende codering %1: --encoding verwacht een van %2</translation>
    </message>
    <message>
        <source>--encoding tells how a table is encoded; %1 is a KVTML document, which says so itself</source>
        <translation>--encoding geeft aan hoe een tabel gecodeerd is; %1 is een KVTML-document, dat dat zelf aangeeft</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text; if it was saved in a legacy code page, name it with --encoding, as in --encoding %2</source>
        <translation>%1 is geen UTF-8-tekst; als het in een oude codetabel is opgeslagen, noem die dan met --encoding, zoals in --encoding %2</translation>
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
        <translation>schrijft LIST.DAT uit FILE, in de volgorde van FILE: een tabel met
woorden en hun omschrijvingen (tekst met tabs of CSV zoals
spreadsheetprogramma&apos;s die opslaan, in UTF-8, in UTF-16 met
byte-order-mark, of in de oude codetabel die --encoding noemt:
windows-1250 tot 1258, ISO-8859-1 tot 15; een eerste rij met
kolomnamen wordt weggelaten), of een KVTML-document (versie 2 of
1), waarvan de items de tekst van één vertaling als woord en het
commentaar ervan als omschrijving geven. De kolommen worden aan de
inhoud herkend; --separator tab, comma of semicolon noemt ze.
--translation ID kiest een KVTML-vertaling (standaard: de eerste
van het bestand). Items die als inactief gemarkeerd zijn en items
zonder tekst worden weggelaten. Teksten in elk alfabet blijven
behouden: een lijst die Windows-1252 niet kan bevatten, wordt als
UTF-8 geschreven. Een bestaande LIST.DAT wordt alleen met --force
vervangen; een symbolische koppeling die naar geen bestand leidt
nooit. Waarschuwt voor dubbele woorden, woorden die het spel nooit
speelt, en dubbele aanhalingstekens, die een lijst als apostroffen
bevat</translation>
    </message>
    <message>
        <source>the legacy code page of a table</source>
        <translation>de oude codetabel van een tabel</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>%1, %2 (set for the list)</source>
        <translation>%1, %2 (ingesteld voor de lijst)</translation>
    </message>
    <message>
        <source>%1, %2 (told by its letters)</source>
        <translation>%1, %2 (afgeleid uit de letters)</translation>
    </message>
    <message>
        <source>%1, %2 (the desktop&apos;s)</source>
        <translation>%1, %2 (van het bureaublad)</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Taal: %1</translation>
    </message>
</context>
<context>
    <name>WordPanel</name>
    <message>
        <source>Word</source>
        <extracomment>The word on the board being guessed, letter by letter.</extracomment>
        <translation>Woord</translation>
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
