<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Tamblor Hangman</source>
        <translation>O programie Tamblor Hangman</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Ikona programu</translation>
    </message>
    <message>
        <source>Tamblor Hangman</source>
        <translation>Tamblor Hangman</translation>
    </message>
    <message>
        <source>Copyright © 2026 Zentaric. This program is free software under the GNU General Public License, version 3 or later; it comes with no warranty.</source>
        <translation>Copyright © 2026 Zentaric. Ten program jest wolnym oprogramowaniem na warunkach licencji GNU General Public License w wersji 3 lub późniejszej; nie jest objęty żadną gwarancją.</translation>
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
        <translation>  arithmetic [OPCJE] LISTA.DAT  dopisuje działania arytmetyczne do LISTA.DAT (nowej listy,
                              gdy jej nie ma): wynik jest słowem („12”), działanie
                              definicją („3 x 4”); lista jest zapisywana w kolejności
                              wprowadzania. Gra wyświetla taką listę z kafelkami cyfr;
                              więcej mówi strona pomocy „Listy z działaniami” (Pomoc
                              w grze lub F1 w oknie edytora „Dodaj działania”)
      --addition, --subtraction, --multiplication, --division
                              działania do utworzenia (wszystkie cztery, gdy żadne
                              nie jest podane)
      --from N, --to N        zakres obu liczb (domyślnie od 1 do 10), w dowolnej
                              kolejności; 2,5 liczy się jako 2, a 3,5 jako 4
      --all                   każda para liczb z zakresu (domyślnie)
      --random N              N losowych par dla każdego działania
      --seed N                te same pary dla tego samego N
      --negative              zezwala na odejmowanie z ujemnym wynikiem
      --fractions             zezwala na dzielenie z resztą („7 ÷ 2” daje „3 1/2”)
</translation>
    </message>
    <message>
        <source>bad range %1 to %2: each end must be a number from -32768 to 32767; nothing was written</source>
        <translation>zły zakres od %1 do %2: każdy koniec musi być liczbą od -32768 do 32767; nic nie zostało zapisane</translation>
    </message>
    <message>
        <source>--all and --random exclude each other; nothing was written</source>
        <translation>--all i --random wykluczają się wzajemnie; nic nie zostało zapisane</translation>
    </message>
    <message>
        <source>bad count %1: --random takes a whole number from 1 to %2; nothing was written</source>
        <translation>zła liczba %1: --random przyjmuje liczbę całkowitą od 1 do %2; nic nie zostało zapisane</translation>
    </message>
    <message>
        <source>bad seed %1: --seed takes a whole number from 0 to 4294967295</source>
        <translation>złe ziarno %1: --seed przyjmuje liczbę całkowitą od 0 do 4294967295</translation>
    </message>
    <message>
        <source>%1 is a folder, not a word list</source>
        <translation>%1 jest folderem, a nie listą słów</translation>
    </message>
    <message>
        <source>%1 is of the old fixed-record format and was not changed; &apos;hangman-wordlist convert&apos; converts it</source>
        <translation>%1 ma stary format o stałych rekordach i nie został zmieniony; przekształca go polecenie „hangman-wordlist convert”</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>%1 Nothing was written to %2.</source>
        <translation>%1 Nic nie zostało zapisane do %2.</translation>
    </message>
    <message>
        <source>no problem can be made from the range %1 to %2; nothing was written</source>
        <translation>z zakresu od %1 do %2 nie da się utworzyć żadnego działania; nic nie zostało zapisane</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>%1: %2 problems added, %3 entries written</source>
        <translation>%1: dodane działania: %2, zapisane wpisy: %3</translation>
    </message>
</context>
<context>
    <name>ArithmeticProblems</name>
    <message>
        <source>Overflow: the answer of %1 is outside -32768 to 32767.</source>
        <translation>Przepełnienie: wynik działania %1 wykracza poza zakres od -32768 do 32767.</translation>
    </message>
    <message>
        <source>A word list holds at most %1 entries.</source>
        <translation>Lista słów mieści najwyżej %1 wpisów.</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Przepełnienie</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>Guess the word, one letter at a time!</source>
        <translation>Odgadnij słowo, litera po literze!</translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>Show Hint</source>
        <translation>Pokaż podpowiedź</translation>
    </message>
    <message>
        <source>Choose a word list: Game → Select Word List</source>
        <translation>Wybierz listę słów: Gra → Wybierz listę słów</translation>
    </message>
    <message>
        <source>Word list in use</source>
        <translation>Używana lista słów</translation>
    </message>
    <message>
        <source>Game board</source>
        <translation>Plansza gry</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
</context>
<context>
    <name>ClassroomFile</name>
    <message>
        <source>it is too large.</source>
        <translation>jest za duży.</translation>
    </message>
    <message>
        <source>it is damaged or was not copied whole.</source>
        <translation>jest uszkodzony albo nie został skopiowany w całości.</translation>
    </message>
    <message>
        <source>it holds no results of this program.</source>
        <translation>nie zawiera wyników tego programu.</translation>
    </message>
    <message>
        <source>it was written by a newer version of the program.</source>
        <translation>został zapisany przez nowszą wersję programu.</translation>
    </message>
    <message>
        <source>%1 was skipped: %2</source>
        <translation>Pominięto %1: %2</translation>
    </message>
</context>
<context>
    <name>CongratsDialog</name>
    <message>
        <source>CONGRATULATIONS !</source>
        <translation>GRATULACJE !</translation>
    </message>
    <message>
        <source>WORD:</source>
        <extracomment>End screen: the word that was guessed, in capitals like the heading.</extracomment>
        <translation>SŁOWO:</translation>
    </message>
    <message>
        <source>The word</source>
        <translation>Słowo</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <extracomment>End screen: the clue of the word, in capitals like the heading.</extracomment>
        <translation>DEFINICJA:</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definicja</translation>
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
        <translation>Utwórz nową listę słów</translation>
    </message>
    <message>
        <source>Create by &amp;entering words</source>
        <translation>Utwórz, &amp;wpisując słowa</translation>
    </message>
    <message>
        <source>Create by &amp;transferring words from another word list</source>
        <translation>Utwórz, &amp;przenosząc słowa z innej listy słów</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>You must enter the name for the new file.</source>
        <translation>Musisz podać nazwę nowego pliku.</translation>
    </message>
    <message>
        <source>%1 already exists. Opening existing file.</source>
        <translation>%1 już istnieje. Otwieram istniejący plik.</translation>
    </message>
    <message>
        <source>%1 is the word list being played, and the words are copied from it. Choose another name for the new word list.</source>
        <translation>%1 to lista słów, na której toczy się gra, i z niej kopiowane są słowa. Wybierz inną nazwę dla nowej listy słów.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Utwórz</translation>
    </message>
</context>
<context>
    <name>CustomWordListEditor</name>
    <message>
        <source>Type mismatch: %1</source>
        <translation>Niezgodność typu: %1</translation>
    </message>
    <message>
        <source>Word Transfer</source>
        <translation>Przenoszenie słów</translation>
    </message>
    <message>
        <source>Open &amp;Source Word List</source>
        <translation>Otwórz listę ź&amp;ródłową</translation>
    </message>
    <message>
        <source>Open &amp;Destination Word List</source>
        <translation>Otwórz listę &amp;docelową</translation>
    </message>
    <message>
        <source>Save In &amp;Alphabetical Order</source>
        <translation>Zapisz w kolejności &amp;alfabetycznej</translation>
    </message>
    <message>
        <source>Save In &amp;Entry Order</source>
        <translation>Zapisz w kolejności &amp;wprowadzania</translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Save and E&amp;xit</source>
        <translation>Zapisz i w&amp;yjdź</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>Source Word List:</source>
        <translation>Lista źródłowa:</translation>
    </message>
    <message>
        <source>Destination Word List:</source>
        <translation>Lista docelowa:</translation>
    </message>
    <message>
        <source>S&amp;ource</source>
        <translation>Ź&amp;ródło</translation>
    </message>
    <message>
        <source>Des&amp;tination</source>
        <translation>C&amp;el</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Źródło</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Cel</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Dodaj</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 w %2</translation>
    </message>
    <message>
        <source>The changes to %1 are not saved. Save them before %2 is opened?</source>
        <translation>Zmiany w %1 nie są zapisane. Zapisać je przed otwarciem %2?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Source file name must be different than destination file name.</source>
        <translation>Nazwa pliku źródłowego musi się różnić od nazwy pliku docelowego.</translation>
    </message>
    <message>
        <source>Destination file name must be different than source file name.</source>
        <translation>Nazwa pliku docelowego musi się różnić od nazwy pliku źródłowego.</translation>
    </message>
    <message>
        <source>You must select a destination word list.</source>
        <translation>Musisz wybrać docelową listę słów.</translation>
    </message>
    <message>
        <source>You must select a source word list.</source>
        <translation>Musisz wybrać źródłową listę słów.</translation>
    </message>
    <message>
        <source>This word is not in the source database.</source>
        <translation>Tego słowa nie ma w źródłowej bazie.</translation>
    </message>
    <message>
        <source>A word list holds at most %1 entries: the destination has %2, so these %3 words were not added.</source>
        <translation>Lista słów mieści najwyżej %1 wpisów: lista docelowa ma ich %2, więc tych słów (%3) nie dodano.</translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> i jeszcze %n</numerusform>
            <numerusform> i jeszcze %n</numerusform>
            <numerusform> i jeszcze %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The destination already holds %1. It now holds them twice; Delete removes a word added by mistake.</source>
        <translation>Lista docelowa zawiera już %1. Teraz zawiera je dwukrotnie; przycisk „Usuń” usuwa słowo dodane przez pomyłkę.</translation>
    </message>
    <message>
        <source>This word list does not contain any words. It will not be saved.</source>
        <translation>Ta lista słów nie zawiera żadnych słów. Nie zostanie zapisana.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
</context>
<context>
    <name>DatabaseEditor</name>
    <message>
        <source>Word List Editor</source>
        <translation>Edytor list słów</translation>
    </message>
    <message>
        <source>Word &amp;List</source>
        <extracomment>The list of words being edited (a word list file), not a list in general.</extracomment>
        <translation>&amp;Lista słów</translation>
    </message>
    <message>
        <source>&amp;Word</source>
        <extracomment>The word to be guessed in the game, as one entry of the list.</extracomment>
        <translation>&amp;Słowo</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Słowo</translation>
    </message>
    <message>
        <source>De&amp;finition</source>
        <extracomment>The clue shown for the word: a short explanation a child reads.</extracomment>
        <translation>De&amp;finicja</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definicja</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Dodaj</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>&amp;Save and Exit</source>
        <translation>Zapisz i w&amp;yjdź</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Otwórz...</translation>
    </message>
    <message>
        <source>Save In &amp;Alphabetical Order</source>
        <translation>Zapisz w kolejności &amp;alfabetycznej</translation>
    </message>
    <message>
        <source>Save In &amp;Entry Order</source>
        <translation>Zapisz w kolejności &amp;wprowadzania</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Save and E&amp;xit</source>
        <translation>Zapisz i w&amp;yjdź</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Wytnij</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Wk&amp;lej</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Zaznacz wszys&amp;tko</translation>
    </message>
    <message>
        <source>Add &amp;Math Functions</source>
        <translation>Dodaj działa&amp;nia</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Niezgodność typu</translation>
    </message>
    <message>
        <source>A word list holds at most %1 entries, and this one is full. Delete an entry before adding another.</source>
        <translation>Lista słów mieści najwyżej %1 wpisów, a ta jest pełna. Usuń jakiś wpis, zanim dodasz następny.</translation>
    </message>
    <message>
        <source>No word list file is open, so these words cannot be saved.</source>
        <translation>Nie jest otwarty żaden plik listy słów, więc tych słów nie można zapisać.</translation>
    </message>
    <message>
        <source>This word list does not contain any words. It will not be saved.</source>
        <translation>Ta lista słów nie zawiera żadnych słów. Nie zostanie zapisana.</translation>
    </message>
    <message>
        <source>Error loading from file.</source>
        <translation>Błąd wczytywania z pliku.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>%1 was not opened: %2</source>
        <translation>Nie otwarto %1: %2</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>button: change the chosen entry</comment>
        <translation>&amp;Zmień</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>menu of undo, cut, copy and paste</comment>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importuj…</translation>
    </message>
    <message>
        <source>Line %1 is not %2 text.</source>
        <translation>Wiersz %1 nie jest tekstem %2.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>%1 was not imported: %2</source>
        <translation>Nie zaimportowano %1: %2</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text: a spreadsheet saved it in a code page of its own. Choose the one that shows its letters right.</source>
        <translation>%1 nie jest tekstem UTF-8: arkusz kalkulacyjny zapisał go we własnej stronie kodowej. Wybierz tę, w której litery wyglądają poprawnie.</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Kodowanie</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>i jeszcze %1</translation>
    </message>
    <message>
        <source>%1 was not imported:
%2</source>
        <translation>Nie zaimportowano %1:
%2</translation>
    </message>
    <message>
        <source>%1 gives no words%2; nothing was imported.</source>
        <translation>%1 nie daje żadnych słów%2; nic nie zostało zaimportowane.</translation>
    </message>
    <message>
        <source>With the %1 new entries of %2 the list would hold %3, but a word list holds at most %4 entries; nothing was imported.</source>
        <translation>Z %1 nowymi wpisami z %2 lista miałaby %3, ale lista słów mieści najwyżej %4 wpisów; nic nie zostało zaimportowane.</translation>
    </message>
    <message>
        <source>Sa&amp;ve As...</source>
        <translation>Zapisz &amp;jako...</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Langua&amp;ge</source>
        <translation>&amp;Język</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>The words of this list mix scripts whose letters look alike (Latin A, Greek Α, Cyrillic А), as in “%1”. The list was saved; the board shows the letters of each script on a row of their own, but a child may still take one for another.</source>
        <extracomment>After a save. %1 is a word of the list. The three letters in brackets are a Latin A, a Greek Alpha and a Cyrillic A: keep them as they are.</extracomment>
        <translation>Słowa tej listy mieszają pisma o podobnie wyglądających literach (łacińskie A, greckie Α, cyrylickie А), jak w „%1”. Lista została zapisana; plansza pokazuje litery każdego pisma w osobnym rzędzie, ale dziecko wciąż może je pomylić.</translation>
    </message>
    <message>
        <source>The words of this list mix scripts whose letters look alike (Latin A, Greek Α, Cyrillic А), as in “%1” and “%2”. The list was saved; the board shows the letters of each script on a row of their own, but a child may still take one for another.</source>
        <extracomment>After a save. %1 and %2 are words of the list. The three letters in brackets are a Latin A, a Greek Alpha and a Cyrillic A: keep them as they are.</extracomment>
        <translation>Słowa tej listy mieszają pisma o podobnie wyglądających literach (łacińskie A, greckie Α, cyrylickie А), jak w „%1” i „%2”. Lista została zapisana; plansza pokazuje litery każdego pisma w osobnym rzędzie, ale dziecko wciąż może je pomylić.</translation>
    </message>
</context>
<context>
    <name>DialogPrompter</name>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
</context>
<context>
    <name>EditMathForm</name>
    <message>
        <source>Add Math Funtions To List</source>
        <translation>Dodaj działania do listy</translation>
    </message>
    <message>
        <source>&amp;Additon</source>
        <translation>Do&amp;dawanie</translation>
    </message>
    <message>
        <source>&amp;Subtraction</source>
        <translation>Od&amp;ejmowanie</translation>
    </message>
    <message>
        <source>&amp;Multiplication</source>
        <translation>&amp;Mnożenie</translation>
    </message>
    <message>
        <source>&amp;Division</source>
        <translation>D&amp;zielenie</translation>
    </message>
    <message>
        <source>Numbers &amp;from</source>
        <translation>&amp;Liczby od</translation>
    </message>
    <message>
        <source>Numbers from</source>
        <translation>Liczby od</translation>
    </message>
    <message>
        <source>The first number of the range</source>
        <translation>Pierwsza liczba zakresu</translation>
    </message>
    <message>
        <source>&amp;to</source>
        <translation>d&amp;o</translation>
    </message>
    <message>
        <source>to</source>
        <translation>do</translation>
    </message>
    <message>
        <source>The last number of the range</source>
        <translation>Ostatnia liczba zakresu</translation>
    </message>
    <message>
        <source>&amp;Include all possible combinations in this range..</source>
        <translation>Uwzględnij &amp;wszystkie możliwe kombinacje z tego zakresu.</translation>
    </message>
    <message>
        <source>&amp;Randomly generate </source>
        <translation>Lo&amp;sowo utwórz </translation>
    </message>
    <message>
        <source>Randomly generate</source>
        <translation>Losowo utwórz</translation>
    </message>
    <message>
        <source>combinations from this range for each selected operation.</source>
        <translation>kombinacji z tego zakresu dla każdego wybranego działania.</translation>
    </message>
    <message>
        <source>combinations from this </source>
        <translation>kombinacji z tego </translation>
    </message>
    <message>
        <source>range for each selected operation.</source>
        <translation>zakresu dla każdego wybranego działania.</translation>
    </message>
    <message>
        <source>Allow &amp;negative answers for subtraction</source>
        <translation>Zezwalaj na u&amp;jemne wyniki odejmowania</translation>
    </message>
    <message>
        <source>Allow fra&amp;ctions in answers for division</source>
        <translation>Zezwalaj na &amp;ułamki w wynikach dzielenia</translation>
    </message>
    <message>
        <source>Add F&amp;unctions</source>
        <translation>Dodaj dzi&amp;ałania</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Please enter a number</source>
        <translation>Podaj liczbę</translation>
    </message>
</context>
<context>
    <name>EndScreenWindow</name>
    <message>
        <source>Hangman</source>
        <translation>Wisielec</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>File not found: %1</source>
        <translation>Nie znaleziono pliku: %1</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Indeks poza zakresem</translation>
    </message>
    <message>
        <source>Cancel was selected.</source>
        <translation>Wybrano Anuluj.</translation>
    </message>
    <message>
        <source>Path/File access error: %1 (%2)</source>
        <translation>Błąd dostępu do ścieżki lub pliku: %1 (%2)</translation>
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
        <translation>%1 został zmieniony przez inny program, odkąd go tu otwarto.

Zapisać na nim słowa widoczne tutaj? Wybierz Nie, aby zachować drugą wersję; słowa widoczne tutaj pozostaną wtedy niezapisane.</translation>
    </message>
</context>
<context>
    <name>GallowsPicture</name>
    <message>
        <source>Gallows</source>
        <translation>Szubienica</translation>
    </message>
    <message>
        <source>%1 of %2 parts drawn</source>
        <translation>Narysowane części: %1 z %2</translation>
    </message>
</context>
<context>
    <name>GameBoard</name>
    <message>
        <source>Your word list has less than 2 words. You must select a word list with at least 2 words to play the game.</source>
        <translation>Twoja lista słów ma mniej niż 2 słowa. Aby zagrać, musisz wybrać listę słów z co najmniej 2 słowami.</translation>
    </message>
    <message>
        <source>Error in word list. Please select a different word list.</source>
        <translation>Błąd w liście słów. Wybierz inną listę słów.</translation>
    </message>
    <message>
        <source>Not a number: OK leaves the setting as it is.</source>
        <translation>To nie jest liczba: OK pozostawia ustawienie bez zmian.</translation>
    </message>
    <message>
        <source>At most 10: the gallows has ten parts. OK sets 10, the hint always offered.</source>
        <translation>Najwyżej 10: szubienica ma dziesięć części. OK ustawia 10, a podpowiedź jest zawsze dostępna.</translation>
    </message>
    <message>
        <source>At least 0: OK sets 0, which turns hints off.</source>
        <translation>Co najmniej 0: OK ustawia 0, co wyłącza podpowiedzi.</translation>
    </message>
    <message>
        <source>How many guesses remaining when hints are enabled? (0 disables hints, for 10 they are always enabled)</source>
        <translation>Przy ilu pozostałych próbach włączać podpowiedzi? (0 wyłącza podpowiedzi, przy 10 są zawsze włączone)</translation>
    </message>
    <message>
        <source>The letters on the board have changed, so a new word has been chosen.</source>
        <translation>Litery na planszy się zmieniły, więc wybrano nowe słowo.</translation>
    </message>
</context>
<context>
    <name>GameRules</name>
    <message>
        <source>No hint in database for this word.</source>
        <translation>W bazie nie ma podpowiedzi do tego słowa.</translation>
    </message>
</context>
<context>
    <name>HelpBook</name>
    <message>
        <source>it is not a regular file</source>
        <translation>nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>it is too large to be a help file</source>
        <translation>jest za duży jak na plik pomocy</translation>
    </message>
    <message>
        <source>it has no contents page</source>
        <translation>nie ma strony spisu treści</translation>
    </message>
</context>
<context>
    <name>HelpBundle</name>
    <message>
        <source>the header</source>
        <translation>nagłówek</translation>
    </message>
    <message>
        <source>the tree of files</source>
        <translation>drzewo plików</translation>
    </message>
    <message>
        <source>a name</source>
        <translation>nazwa</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>plik</translation>
    </message>
    <message>
        <source>it is not a sound help file: %1</source>
        <translation>nie jest poprawnym plikiem pomocy: %1</translation>
    </message>
    <message>
        <source>%1 lies outside the file</source>
        <translation>%1 leży poza plikiem</translation>
    </message>
    <message>
        <source>a file or folder has no usable name</source>
        <translation>plik lub folder nie ma użytecznej nazwy</translation>
    </message>
    <message>
        <source>it does not start as one</source>
        <translation>nie zaczyna się tak jak plik pomocy</translation>
    </message>
    <message>
        <source>version %1 is not one that is read</source>
        <translation>wersja %1 nie jest obsługiwana</translation>
    </message>
    <message>
        <source>its header points into itself</source>
        <translation>jego nagłówek wskazuje sam na siebie</translation>
    </message>
    <message>
        <source>it has no folder at its root</source>
        <translation>nie ma folderu w korzeniu</translation>
    </message>
    <message>
        <source>a folder&apos;s files lie outside its tree</source>
        <translation>pliki folderu leżą poza jego drzewem</translation>
    </message>
    <message>
        <source>it holds more files than any help</source>
        <translation>zawiera więcej plików niż jakakolwiek pomoc</translation>
    </message>
    <message>
        <source>a file belongs to two folders</source>
        <translation>plik należy do dwóch folderów</translation>
    </message>
    <message>
        <source>a file&apos;s name is longer than any in a help file</source>
        <translation>nazwa pliku jest dłuższa niż jakakolwiek w pliku pomocy</translation>
    </message>
    <message>
        <source>%1 is marked in a way that is not read</source>
        <translation>%1 jest oznaczony w nieobsługiwany sposób</translation>
    </message>
    <message>
        <source>%1 is compressed</source>
        <translation>%1 jest skompresowany</translation>
    </message>
    <message>
        <source>its files share their bytes</source>
        <translation>jego pliki dzielą te same bajty</translation>
    </message>
    <message>
        <source>it holds two files named %1</source>
        <translation>zawiera dwa pliki o nazwie %1</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>The help could not be found. It was looked for here:
%1</source>
        <translation>Nie znaleziono pomocy. Szukano jej tutaj:
%1</translation>
    </message>
    <message>
        <source>The help could not be opened: %1 is damaged or is not this program&apos;s help.</source>
        <translation>Nie można otworzyć pomocy: %1 jest uszkodzony albo nie jest pomocą tego programu.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Tamblor Hangman Help</source>
        <translation>Pomoc programu Tamblor Hangman</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Strona pomocy</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Nawigacja</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Wstecz</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Dalej</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Słowa kluczowe</translation>
    </message>
    <message>
        <source>&amp;Type a word to look for:</source>
        <translation>Wpisz szukane słow&amp;o:</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Indeks</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Pages found</source>
        <translation>Znalezione strony</translation>
    </message>
    <message>
        <source>&amp;Find pages with the words:</source>
        <translation>&amp;Znajdź strony ze słowami:</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>Wyszu&amp;kiwanie</translation>
    </message>
    <message>
        <source>No page has all of these words.</source>
        <translation>Żadna strona nie zawiera wszystkich tych słów.</translation>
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
        <translation>%1, wiersz %2: ponad %3 bajtów bez znaczników; lista słów nie zawiera tak długiego tekstu</translation>
    </message>
    <message>
        <source>the document type declares entities; a KVTML document declares none</source>
        <translation>deklaracja typu dokumentu deklaruje encje; dokument KVTML ich nie deklaruje</translation>
    </message>
    <message>
        <source>%1, line %2: not UTF-8 text, though the document says it is</source>
        <translation>%1, wiersz %2: to nie jest tekst UTF-8, choć dokument tak twierdzi</translation>
    </message>
    <message>
        <source>not well-formed XML: %1</source>
        <translation>niepoprawny składniowo XML: %1</translation>
    </message>
    <message>
        <source>%1 is not KVTML</source>
        <translation>%1 nie jest dokumentem KVTML</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, wiersz %2: %3</translation>
    </message>
    <message>
        <source>elements nested more than %1 deep; no KVTML document nests so deep</source>
        <translation>elementy zagnieżdżone głębiej niż na %1 poziomach; żaden dokument KVTML nie zagnieżdża tak głęboko</translation>
    </message>
    <message>
        <source>%1 is an XML document of another kind, not KVTML</source>
        <translation>%1 jest dokumentem XML innego rodzaju, a nie KVTML</translation>
    </message>
    <message>
        <source>%1 is KVTML of version %2; versions 1 and 2 are read</source>
        <translation>%1 to KVTML w wersji %2; odczytywane są wersje 1 i 2</translation>
    </message>
    <message>
        <source>a text of more than %1 characters; a word list holds none so long</source>
        <translation>tekst dłuższy niż %1 znaków; lista słów nie zawiera tak długiego tekstu</translation>
    </message>
    <message>
        <source>entry %1 is one more than a word list holds: at most %2 entries</source>
        <translation>wpis %1 to o jeden więcej, niż mieści lista słów: najwyżej %2 wpisów</translation>
    </message>
    <message>
        <source>%1 names no translation</source>
        <translation>%1 nie wskazuje żadnego tłumaczenia</translation>
    </message>
    <message>
        <source>%1 has no translation &quot;%2&quot;; it has %3</source>
        <translation>%1 nie ma tłumaczenia „%2”; ma: %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Słowo</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Switch Application Language</source>
        <translation>Zmień język programu</translation>
    </message>
    <message>
        <source>&amp;Language of the program:</source>
        <translation>&amp;Język programu:</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Języki</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Język pulpitu</translation>
    </message>
    <message>
        <source>The new language is used the next time Tamblor Hangman starts.</source>
        <translation>Nowy język zostanie użyty przy następnym uruchomieniu programu Tamblor Hangman.</translation>
    </message>
</context>
<context>
    <name>LeavingQuestion</name>
    <message>
        <source>Do you really want to exit without saving changes?</source>
        <translation>Czy na pewno chcesz wyjść bez zapisania zmian?</translation>
    </message>
    <message>
        <source>The word list could not be saved.

%1

Do you want to save the words under another name?</source>
        <translation>Nie udało się zapisać listy słów.

%1

Czy zapisać słowa pod inną nazwą?</translation>
    </message>
    <message>
        <source>%1 is not a file. Choose another name.</source>
        <translation>%1 nie jest plikiem. Wybierz inną nazwę.</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 już istnieje. Czy chcesz go zastąpić?</translation>
    </message>
</context>
<context>
    <name>LetterTile</name>
    <message>
        <source>right guess</source>
        <translation>trafiona</translation>
    </message>
    <message>
        <source>wrong guess</source>
        <translation>nietrafiona</translation>
    </message>
    <message>
        <source>not guessed</source>
        <translation>nieodgadnięta</translation>
    </message>
</context>
<context>
    <name>ListChecker</name>
    <message>
        <source>header: the longest word length (line 1) is not a number</source>
        <translation>nagłówek: długość najdłuższego słowa (wiersz 1) nie jest liczbą</translation>
    </message>
    <message>
        <source>header: the longest word length is %1, above %2, so the game warns that the list holds words longer than %2 characters each time it loads it</source>
        <translation>nagłówek: długość najdłuższego słowa to %1, więcej niż %2, więc gra przy każdym wczytaniu listy ostrzega, że zawiera ona słowa dłuższe niż %2 znaków</translation>
    </message>
    <message>
        <source>header: the longest definition length (line 2) is not a number</source>
        <translation>nagłówek: długość najdłuższej definicji (wiersz 2) nie jest liczbą</translation>
    </message>
    <message>
        <source>header: the entry count (line 3) is not a number, so the game takes the list for empty and refuses to play it</source>
        <translation>nagłówek: liczba wpisów (wiersz 3) nie jest liczbą, więc gra uznaje listę za pustą i odmawia gry</translation>
    </message>
    <message>
        <source>header: the entry count is %1, below zero, so the game takes the list for empty and refuses to play it</source>
        <translation>nagłówek: liczba wpisów to %1, poniżej zera, więc gra uznaje listę za pustą i odmawia gry</translation>
    </message>
    <message>
        <source>header: the entry count is %1, and the game refuses a list of fewer than 2 words</source>
        <translation>nagłówek: liczba wpisów to %1, a gra odrzuca listę z mniej niż 2 słowami</translation>
    </message>
    <message>
        <source>header: entry count %1 but the file holds %2; the game can draw the %3</source>
        <translation>nagłówek: liczba wpisów to %1, ale plik zawiera %2; gra może wylosować %3</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>1 parę</translation>
    </message>
    <message>
        <source>%1 pairs</source>
        <translation>par: %1</translation>
    </message>
    <message>
        <source>empty entry</source>
        <translation>pusty wpis</translation>
    </message>
    <message>
        <source>%1 empty entries</source>
        <translation>puste wpisy (%1)</translation>
    </message>
    <message>
        <source>header: entry count %1 but the file holds %2; the game never plays the last %3</source>
        <translation>nagłówek: liczba wpisów to %1, ale plik zawiera %2; ostatnich par, których gra nigdy nie używa: %3</translation>
    </message>
    <message>
        <source>one</source>
        <translation>jedna</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>word</source>
        <translation>słowo</translation>
    </message>
    <message>
        <source>definition</source>
        <translation>definicja</translation>
    </message>
    <message>
        <source>entry %1: the %2 has %3 characters; a word list holds texts of at most %4</source>
        <translation>wpis %1: %2 ma %3 znaków; lista słów zawiera teksty o długości najwyżej %4</translation>
    </message>
    <message>
        <source>entry %1: the word is empty</source>
        <translation>wpis %1: słowo jest puste</translation>
    </message>
    <message>
        <source>entry %1: %2 has %3 characters; the game plays words of at most %4</source>
        <translation>wpis %1: %2 ma %3 znaków; gra używa słów o długości najwyżej %4</translation>
    </message>
    <message>
        <source>entry %1: %2 has no letter and no digit; no game can guess it</source>
        <translation>wpis %1: %2 nie ma żadnej litery ani cyfry; żadna gra nie pozwoli go odgadnąć</translation>
    </message>
    <message>
        <source>duplicate word %1 at entries %2</source>
        <translation>powtórzone słowo %1 we wpisach %2</translation>
    </message>
    <message>
        <source>line %1: byte 0x%2 is not a Windows-1252 character</source>
        <translation>wiersz %1: bajt 0x%2 nie jest znakiem Windows-1252</translation>
    </message>
    <message>
        <source>the file&apos;s text looks like UTF-8, not Windows-1252: accented letters will show as two or three wrong characters (import a UTF-8 text with &apos;hangman-wordlist import&apos;)</source>
        <translation>tekst pliku wygląda na UTF-8, a nie Windows-1252: litery ze znakami diakrytycznymi pojawią się jako dwa lub trzy błędne znaki (zaimportuj tekst UTF-8 poleceniem „hangman-wordlist import”)</translation>
    </message>
    <message>
        <source>line %1: byte 0x%2 is not UTF-8; it shows as the replacement character U+FFFD</source>
        <translation>wiersz %1: bajt 0x%2 nie jest UTF-8; jest wyświetlany jako znak zastępczy U+FFFD</translation>
    </message>
    <message>
        <source>the words mix scripts whose letters look alike (Latin A, Greek Α, Cyrillic А); the board shows each script&apos;s letters on rows of their own</source>
        <translation>słowa mieszają pisma, których litery wyglądają podobnie (łacińskie A, greckie Α, cyrylickie А); plansza pokazuje litery każdego pisma w osobnych rzędach</translation>
    </message>
</context>
<context>
    <name>ListImport</name>
    <message>
        <source>&quot;%1…&quot; (%2 characters)</source>
        <translation>„%1…” (znaki: %2)</translation>
    </message>
    <message>
        <source>%1, line %2: not %3 text</source>
        <translation>%1, wiersz %2: to nie jest tekst %3</translation>
    </message>
    <message>
        <source>%1, line %2: a double quote opens a field here that is never closed</source>
        <translation>%1, wiersz %2: cudzysłów otwiera tu pole, które nigdy nie zostaje zamknięte</translation>
    </message>
    <message>
        <source>%1 has one column: each line needs a word, then a tab, a comma or a semicolon, then its definition (a line may leave the definition out when others have one)</source>
        <translation>%1 ma jedną kolumnę: każdy wiersz potrzebuje słowa, potem tabulatora, przecinka lub średnika, a potem jego definicji (wiersz może nie mieć definicji, gdy inne ją mają)</translation>
    </message>
    <message>
        <source> (columns separated by %1s)</source>
        <translation> (kolumny rozdzielone: %1)</translation>
    </message>
    <message>
        <source>%1, line %2: %3 and %4 are taken for the names of the columns and left out</source>
        <translation>%1, wiersz %2: %3 i %4 uznano za nazwy kolumn i pominięto</translation>
    </message>
    <message>
        <source>%1, line %2: no word; the line is left out</source>
        <translation>%1, wiersz %2: brak słowa; wiersz pominięto</translation>
    </message>
    <message>
        <source>1 line has more than two fields; the fields after the word are taken together as its definition</source>
        <translation>1 wiersz ma więcej niż dwa pola; pola po słowie połączono w jego definicję</translation>
    </message>
    <message>
        <source>%1 lines have more than two fields; the fields after the word are taken together as the definition</source>
        <translation>wiersze z więcej niż dwoma polami: %1; pola po słowie połączono w definicję</translation>
    </message>
    <message>
        <source>%1, %2: %3 looks like the name of a column; it is written as an entry</source>
        <translation>%1, %2: %3 wygląda na nazwę kolumny; zapisano to jako wpis</translation>
    </message>
    <message>
        <source> (translation &quot;%1&quot;; left out: %2 marked inactive, %3 without text)</source>
        <translation> (tłumaczenie „%1”; pominięto: oznaczone jako nieaktywne – %2, bez tekstu – %3)</translation>
    </message>
    <message>
        <source>%1, %2: a double quote in its word or definition is written as an apostrophe; a word list holds no double quote</source>
        <translation>%1, %2: cudzysłów w słowie lub definicji zapisano jako apostrof; lista słów nie zawiera cudzysłowów</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>wiersz %1</translation>
    </message>
    <message>
        <source>entry %1 (line %2)</source>
        <translation>wpis %1 (wiersz %2)</translation>
    </message>
    <message>
        <source>%1, %2: a text of more than %3 characters; a word list holds none so long</source>
        <translation>%1, %2: tekst dłuższy niż %3 znaków; lista słów nie zawiera tak długiego tekstu</translation>
    </message>
    <message>
        <source>read as %1</source>
        <translation>odczytano jako %1</translation>
    </message>
    <message>
        <source>Imported from %1%2:</source>
        <translation>Zaimportowano z %1%2:</translation>
    </message>
    <message>
        <source>1 entry added.</source>
        <translation>Dodano 1 wpis.</translation>
    </message>
    <message>
        <source>%1 entries added.</source>
        <translation>Dodane wpisy: %1.</translation>
    </message>
    <message>
        <source>the first row, taken for the names of the columns</source>
        <translation>pierwszy wiersz, uznany za nazwy kolumn</translation>
    </message>
    <message>
        <source>1 entry the list already has, or the file has twice</source>
        <translation>1 wpis, który lista już ma albo który występuje w pliku dwa razy</translation>
    </message>
    <message>
        <source>%1 entries the list already has, or the file has twice</source>
        <translation>wpisy, które lista już ma albo które występują w pliku dwa razy: %1</translation>
    </message>
    <message>
        <source>1 line without a word</source>
        <translation>1 wiersz bez słowa</translation>
    </message>
    <message>
        <source>%1 lines without a word</source>
        <translation>wiersze bez słowa: %1</translation>
    </message>
    <message>
        <source>1 entry marked inactive or without text</source>
        <translation>1 wpis oznaczony jako nieaktywny lub bez tekstu</translation>
    </message>
    <message>
        <source>%1 entries marked inactive or without text</source>
        <translation>wpisy oznaczone jako nieaktywne lub bez tekstu: %1</translation>
    </message>
    <message>
        <source>Left out: %1.</source>
        <translation>Pominięto: %1.</translation>
    </message>
    <message>
        <source>1 entry whose double quotes became apostrophes</source>
        <translation>1 wpis, w którym cudzysłowy zmieniono na apostrofy</translation>
    </message>
    <message>
        <source>%1 entries whose double quotes became apostrophes</source>
        <translation>wpisy, w których cudzysłowy zmieniono na apostrofy: %1</translation>
    </message>
    <message>
        <source>1 entry with a text cut to %2 characters</source>
        <translation>1 wpis z tekstem skróconym do %2 znaków</translation>
    </message>
    <message>
        <source>%1 entries with a text cut to %2 characters</source>
        <translation>wpisy z tekstem skróconym do %2 znaków: %1</translation>
    </message>
    <message>
        <source>Changed to fit a word list: %1.</source>
        <translation>Zmieniono, aby pasowały do listy słów: %1.</translation>
    </message>
    <message>
        <source>The new entries are not saved yet: Save keeps them, Cancel leaves them out.</source>
        <translation>Nowe wpisy nie są jeszcze zapisane: Zapisz je zachowuje, Anuluj je pomija.</translation>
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
        <translation>Utwórz nową listę słów</translation>
    </message>
    <message>
        <source>Select Word List</source>
        <translation>Wybierz listę słów</translation>
    </message>
    <message>
        <source>Restart Game</source>
        <translation>Zacznij grę od nowa</translation>
    </message>
    <message>
        <source>Enable Hints</source>
        <translation>Włącz podpowiedzi</translation>
    </message>
    <message>
        <source>When Shown</source>
        <translation>Kiedy pokazywać</translation>
    </message>
    <message>
        <source>Enable Keyboard</source>
        <translation>Włącz klawiaturę</translation>
    </message>
    <message>
        <source>Accented letters count as plain letters</source>
        <translation>Litery ze znakami diakrytycznymi liczą się jak zwykłe litery</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Edit Word List</source>
        <translation>Edytuj listę słów</translation>
    </message>
    <message>
        <source>Transfer Words </source>
        <translation>Przenieś słowa </translation>
    </message>
    <message>
        <source>How To Play </source>
        <translation>Jak grać </translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Tematy pomocy</translation>
    </message>
    <message>
        <source>Technical Support</source>
        <translation>Pomoc techniczna</translation>
    </message>
    <message>
        <source>About Tamblor Hangman</source>
        <translation>O programie Tamblor Hangman</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Podpowiedzi</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>This word list contains words longer than 20 characters. These words will not be used while playing Hangman.</source>
        <translation>Ta lista słów zawiera słowa dłuższe niż 20 znaków. Te słowa nie będą używane podczas gry.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Switch Application Language…</source>
        <translation>Zmień język programu…</translation>
    </message>
</context>
<context>
    <name>OldListConverter</name>
    <message>
        <source>%1 holds %2 records, but a word list holds at most %3; it was not changed</source>
        <translation>%1 zawiera rekordy: %2, ale lista słów mieści najwyżej %3; plik nie został zmieniony</translation>
    </message>
    <message>
        <source>the backup copy could not be written (%1)</source>
        <translation>nie udało się zapisać kopii zapasowej (%1)</translation>
    </message>
    <message>
        <source>%1 is a word list of the current format already; it was not changed</source>
        <translation>%1 jest już listą słów w bieżącym formacie; nie został zmieniony</translation>
    </message>
</context>
<context>
    <name>PlayersDialog</name>
    <message>
        <source>Players</source>
        <translation>Gracze</translation>
    </message>
    <message>
        <source>&amp;Children who play on this computer:</source>
        <translation>&amp;Dzieci, które grają na tym komputerze:</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>Dod&amp;aj…</translation>
    </message>
    <message>
        <source>&amp;Rename…</source>
        <translation>&amp;Zmień nazwę…</translation>
    </message>
    <message>
        <source>Re&amp;move…</source>
        <translation>&amp;Usuń…</translation>
    </message>
    <message>
        <source>&amp;Play Now</source>
        <translation>&amp;Graj teraz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>The name of the child:</source>
        <translation>Imię dziecka:</translation>
    </message>
    <message>
        <source>There is already a player named %1.</source>
        <translation>Jest już gracz o imieniu %1.</translation>
    </message>
    <message>
        <source>The new name of %1:</source>
        <translation>Nowe imię dla %1:</translation>
    </message>
    <message>
        <source>Remove %1 and every record of their games? This cannot be undone.</source>
        <translation>Usunąć gracza %1 i wszystkie zapisy jego gier? Tego nie można cofnąć.</translation>
    </message>
</context>
<context>
    <name>ProgramVersion</name>
    <message>
        <source>Version %1.%2.%3 for %4</source>
        <translation>Wersja %1.%2.%3 dla %4</translation>
    </message>
</context>
<context>
    <name>ProgressMenu</name>
    <message>
        <source>Players…</source>
        <translation>Gracze…</translation>
    </message>
    <message>
        <source>Progress Report…</source>
        <translation>Raport postępów…</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Gracz</translation>
    </message>
</context>
<context>
    <name>ProgressReport</name>
    <message>
        <source>Progress Report</source>
        <translation>Raport postępów</translation>
    </message>
    <message>
        <source>No games have been recorded yet.</source>
        <translation>Nie zapisano jeszcze żadnej gry.</translation>
    </message>
    <message>
        <source>The class: words most missed</source>
        <translation>Klasa: najczęściej nieodgadnięte słowa</translation>
    </message>
    <message>
        <source>No word has been missed.</source>
        <translation>Żadne słowo nie zostało nieodgadnięte.</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Słowo</translation>
    </message>
    <message>
        <source>Times missed</source>
        <translation>Ile razy nieodgadnięte</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Dzieci</translation>
    </message>
    <message>
        <source>Last missed</source>
        <translation>Ostatnio nieodgadnięte</translation>
    </message>
    <message>
        <source>Games played: %1, won: %2, lost: %3, given up: %4.</source>
        <translation>Rozegrane gry: %1, wygrane: %2, przegrane: %3, przerwane: %4.</translation>
    </message>
    <message>
        <source>Words missed most</source>
        <translation>Najczęściej nieodgadnięte słowa</translation>
    </message>
    <message>
        <source>Progress per list, week by week</source>
        <translation>Postępy według list, tydzień po tygodniu</translation>
    </message>
    <message>
        <source>week of %1: %2 of %3 won (%4%)</source>
        <translation>tydzień od %1: wygrane %2 z %3 (%4%)</translation>
    </message>
    <message>
        <source>Computer,Child,List,Word,Result,Wrong guesses,Letters guessed,Played</source>
        <translation>Komputer,Dziecko,Lista,Słowo,Wynik,Błędne próby,Odgadnięte litery,Rozegrano</translation>
    </message>
    <message>
        <source>won</source>
        <translation>wygrana</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>przegrana</translation>
    </message>
    <message>
        <source>given up</source>
        <translation>przerwana</translation>
    </message>
</context>
<context>
    <name>ProgressReportWindow</name>
    <message>
        <source>Progress Report</source>
        <translation>Raport postępów</translation>
    </message>
    <message>
        <source>Classroom Folder</source>
        <translation>Folder klasy</translation>
    </message>
    <message>
        <source>Classroom &amp;folder:</source>
        <translation>&amp;Folder klasy:</translation>
    </message>
    <message>
        <source>Classroom folder</source>
        <translation>Folder klasy</translation>
    </message>
    <message>
        <source>None: this computer only</source>
        <translation>Brak: tylko ten komputer</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>&amp;Wybierz…</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Raport</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>Dru&amp;kuj…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Zapisz jako P&amp;DF…</translation>
    </message>
    <message>
        <source>Save as &amp;CSV…</source>
        <translation>Zapisz jako &amp;CSV…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>This computer&apos;s results could not be written into the classroom folder: %1</source>
        <translation>Nie udało się zapisać wyników tego komputera w folderze klasy: %1</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Zapisz jako PDF</translation>
    </message>
    <message>
        <source>PDF Documents (*.pdf)</source>
        <translation>Dokumenty PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>Nie udało się zapisać raportu jako %1.</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Zapisz jako CSV</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>ProgressStore</name>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 nie jest plikiem.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made.</source>
        <translation>nie można utworzyć folderu %1.</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt is not installed.</source>
        <translation>sterownik SQLite biblioteki Qt nie jest zainstalowany.</translation>
    </message>
    <message>
        <source>the database cannot be read.</source>
        <translation>nie można odczytać bazy danych.</translation>
    </message>
    <message>
        <source>it was written by a newer version of the program.</source>
        <translation>został zapisany przez nowszą wersję programu.</translation>
    </message>
    <message>
        <source>The children&apos;s progress cannot be recorded: %1 The game goes on without recording it.</source>
        <translation>Nie można zapisywać postępów dzieci: %1 Gra toczy się dalej bez zapisywania.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Enter a name for the new file</source>
        <translation>Podaj nazwę nowego pliku</translation>
    </message>
    <message>
        <source>This copy of the program has no speech. Install the packages speech-dispatcher, speech-dispatcher-espeak-ng and qt6-speech-speechd-plugin.</source>
        <translation>Ta kopia programu nie obsługuje mowy. Zainstaluj pakiety speech-dispatcher, speech-dispatcher-espeak-ng i qt6-speech-speechd-plugin.</translation>
    </message>
    <message>
        <source>No voice for the language of this list (%1). Install espeak-ng&apos;s voices for speech-dispatcher: the package speech-dispatcher-espeak-ng.</source>
        <translation>Brak głosu dla języka tej listy (%1). Zainstaluj głosy espeak-ng dla speech-dispatcher: pakiet speech-dispatcher-espeak-ng.</translation>
    </message>
    <message>
        <source>The speech service is not running or has no voices. Install the packages speech-dispatcher, speech-dispatcher-espeak-ng and qt6-speech-speechd-plugin, and check that the computer has a sound device.</source>
        <translation>Usługa mowy nie działa lub nie ma głosów. Zainstaluj pakiety speech-dispatcher, speech-dispatcher-espeak-ng i qt6-speech-speechd-plugin i sprawdź, czy komputer ma urządzenie dźwiękowe.</translation>
    </message>
</context>
<context>
    <name>ReadAloudControls</name>
    <message>
        <source>Read &amp;Aloud</source>
        <translation>&amp;Czytaj na głos</translation>
    </message>
    <message>
        <source>Say It Again</source>
        <translation>Powiedz jeszcze raz</translation>
    </message>
</context>
<context>
    <name>SayAgainButton</name>
    <message>
        <source>Say It Again</source>
        <translation>Powiedz jeszcze raz</translation>
    </message>
</context>
<context>
    <name>SorryDialog</name>
    <message>
        <source>SORRY !</source>
        <translation>NIESTETY !</translation>
    </message>
    <message>
        <source>WORD:</source>
        <extracomment>End screen: the word that was not guessed, in capitals like the heading.</extracomment>
        <translation>SŁOWO:</translation>
    </message>
    <message>
        <source>The word</source>
        <translation>Słowo</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <extracomment>End screen: the clue of the word, in capitals like the heading.</extracomment>
        <translation>DEFINICJA:</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definicja</translation>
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
        <translation>Litery</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Cyfry</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The names of the groups of tiles on the board, such as &quot;Letters and digits&quot;.</extracomment>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>Latin letters</source>
        <translation>Litery łacińskie</translation>
    </message>
    <message>
        <source>Greek letters</source>
        <translation>Litery greckie</translation>
    </message>
    <message>
        <source>Cyrillic letters</source>
        <translation>Litery cyrylickie</translation>
    </message>
</context>
<context>
    <name>WelcomeDialog</name>
    <message>
        <source>Welcome to Tamblor Hangman</source>
        <translation>Witaj w programie Tamblor Hangman</translation>
    </message>
    <message>
        <source>Welcome to Tamblor Hangman. Before starting, you must open a word list. Select an option below.</source>
        <translation>Witaj w programie Tamblor Hangman. Zanim zaczniesz, musisz otworzyć listę słów. Wybierz jedną z poniższych możliwości.</translation>
    </message>
    <message>
        <source>Open the sample word list, %1</source>
        <extracomment>%1 is the file name of the sample list, &quot;WORDS.DAT&quot; or the language&apos;s own list</extracomment>
        <translation>Otwórz przykładową listę słów, %1</translation>
    </message>
    <message>
        <source>Select a word list to open</source>
        <translation>Wybierz listę słów do otwarcia</translation>
    </message>
    <message>
        <source>Create a new word list</source>
        <translation>Utwórz nową listę słów</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>For a child who cannot read yet: Game &gt; Read Aloud says each letter, the word and what it means, in the language of the list.</source>
        <translation>Dla dziecka, które jeszcze nie umie czytać: Gra &gt; Czytaj na głos wypowiada każdą literę, słowo i jego znaczenie w języku listy.</translation>
    </message>
</context>
<context>
    <name>WhoIsPlayingDialog</name>
    <message>
        <source>Who is playing?</source>
        <translation>Kto gra?</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Imiona</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Graj</translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>%1 could not be converted to a word list, and it was not changed: %2</source>
        <translation>Nie udało się przekształcić %1 w listę słów i plik nie został zmieniony: %2</translation>
    </message>
    <message>
        <source>This file does not appear to be in the current word list format. It might be from an older version of Tamblor Hangman or Lexiwend. The software will attempt to automatically update it. A backup copy will be saved as %1. If errors occur after this update, exit the program and restore your old file from %2</source>
        <translation>Ten plik nie wygląda na plik w bieżącym formacie listy słów. Może pochodzić ze starszej wersji programu Tamblor Hangman lub Lexiwend. Program spróbuje go automatycznie zaktualizować. Kopia zapasowa zostanie zapisana jako %1. Jeśli po tej aktualizacji wystąpią błędy, zamknij program i przywróć stary plik z %2</translation>
    </message>
    <message>
        <source>%1 holds bytes that are not UTF-8 text (the first on line %2, byte 0x%3). They show as the replacement character �, and saving the list keeps that character in their place.</source>
        <translation>%1 zawiera bajty, które nie są tekstem UTF-8 (pierwszy w wierszu %2, bajt 0x%3). Są wyświetlane jako znak zastępczy �, a zapisanie listy zachowuje ten znak na ich miejscu.</translation>
    </message>
</context>
<context>
    <name>WordListBox</name>
    <message>
        <source>Word List</source>
        <extracomment>The list of the words of the file being edited.</extracomment>
        <translation>Lista słów</translation>
    </message>
    <message>
        <source>Type the beginning of a word to find it in the list</source>
        <translation>Wpisz początek słowa, aby znaleźć je na liście</translation>
    </message>
</context>
<context>
    <name>WordListFormat</name>
    <message>
        <source>%1 is %2 bytes, too large for a word list: %3</source>
        <translation>%1 ma %2 bajtów, za dużo jak na listę słów: %3</translation>
    </message>
    <message>
        <source>%1 holds more bytes than a word list can: %2</source>
        <translation>%1 zawiera więcej bajtów, niż może mieć lista słów: %2</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 jest folderem, a nie plikiem</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is a device, a pipe or a socket); only regular files are read</source>
        <translation>%1 nie jest zwykłym plikiem (to urządzenie, potok lub gniazdo); odczytywane są tylko zwykłe pliki</translation>
    </message>
    <message>
        <source>%1: the folder does not exist</source>
        <translation>%1: folder nie istnieje</translation>
    </message>
    <message>
        <source>%1 changed while it was opened</source>
        <translation>%1 zmienił się podczas otwierania</translation>
    </message>
    <message>
        <source>%1 is a folder; nothing was written</source>
        <translation>%1 jest folderem; nic nie zostało zapisane</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is a device, a pipe or a socket); nothing was written</source>
        <translation>%1 nie jest zwykłym plikiem (to urządzenie, potok lub gniazdo); nic nie zostało zapisane</translation>
    </message>
    <message>
        <source>%1 is not a word list, nor a list of the old fixed-record format; it was not changed</source>
        <translation>%1 nie jest listą słów ani listą w starym formacie o stałych rekordach; nie został zmieniony</translation>
    </message>
    <message>
        <source> and 1 other</source>
        <translation> i jeszcze jeden</translation>
    </message>
    <message>
        <source> and %1 others</source>
        <translation> i jeszcze %1</translation>
    </message>
    <message>
        <source>%1 cannot be saved: the folder %2 does not exist</source>
        <translation>Nie można zapisać %1: folder %2 nie istnieje</translation>
    </message>
    <message>
        <source>%1 cannot be saved: no file can be written in the folder %2 (%3)</source>
        <translation>Nie można zapisać %1: w folderze %2 nie można zapisać żadnego pliku (%3)</translation>
    </message>
    <message>
        <source>A word list holds at most %1 entries; this one has %2. Delete some entries before saving.</source>
        <translation>Lista słów mieści najwyżej %1 wpisów; ta ma ich %2. Usuń część wpisów przed zapisaniem.</translation>
    </message>
    <message>
        <source>a word list file is at most %1 bytes</source>
        <translation>plik listy słów ma najwyżej %1 bajtów</translation>
    </message>
    <message>
        <source>%1 is no word list: it holds a field longer than any text of a list (at most 32767 characters, %2 bytes); it was read no further</source>
        <translation>%1 nie jest listą słów: zawiera pole dłuższe niż jakikolwiek tekst listy (najwyżej 32767 znaków, %2 bajtów); dalej nie był odczytywany</translation>
    </message>
    <message>
        <source>word</source>
        <translation>słowo</translation>
    </message>
    <message>
        <source>definition</source>
        <translation>definicja</translation>
    </message>
    <message>
        <source>Entry %1 cannot be saved: its %2 takes %3 bytes, and a text of a word list takes at most %4 (32767 characters); nothing was written. Shorten it before saving.</source>
        <translation>Nie można zapisać wpisu %1: jego %2 zajmuje %3 bajtów, a tekst listy słów zajmuje najwyżej %4 (32767 znaków); nic nie zostało zapisane. Skróć go przed zapisaniem.</translation>
    </message>
    <message>
        <source>%1 cannot be saved: the list takes %2 bytes, and a word list file is at most %3 bytes (its characters take several bytes each); nothing was written. Delete some entries or shorten their texts.</source>
        <translation>Nie można zapisać %1: lista zajmuje %2 bajtów, a plik listy słów ma najwyżej %3 bajtów (jej znaki zajmują po kilka bajtów); nic nie zostało zapisane. Usuń część wpisów lub skróć ich teksty.</translation>
    </message>
</context>
<context>
    <name>WordListFormat::ListStream</name>
    <message>
        <source>%1 is no word list: it holds more than %2 entries, the most a list holds; it was read no further</source>
        <translation>%1 nie jest listą słów: zawiera ponad %2 wpisów, więcej niż mieści lista; dalej nie był odczytywany</translation>
    </message>
</context>
<context>
    <name>WordListTool</name>
    <message>
        <source>%1, %2: %3 has more than %4 characters; the game never plays it</source>
        <translation>%1, %2: %3 ma więcej niż %4 znaków; gra nigdy go nie używa</translation>
    </message>
    <message>
        <source>%1, %2: %3 has no letter and no digit; no game can guess it</source>
        <translation>%1, %2: %3 nie ma żadnej litery ani cyfry; żadna gra nie pozwoli go odgadnąć</translation>
    </message>
    <message>
        <source>%1, %2: %3 is the word of %4 again</source>
        <translation>%1, %2: %3 to ponownie słowo z wpisu %4</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standardowe wejście</translation>
    </message>
    <message>
        <source>%1 exists; give --force to replace it</source>
        <translation>%1 istnieje; podaj --force, aby go zastąpić</translation>
    </message>
    <message>
        <source>bad separator %1: --separator takes tab, comma or semicolon</source>
        <translation>zły separator %1: --separator przyjmuje tab, comma lub semicolon</translation>
    </message>
    <message>
        <source>--separator tells how the columns of a table are separated; %1 is a KVTML document</source>
        <translation>--separator określa, jak rozdzielone są kolumny tabeli; %1 jest dokumentem KVTML</translation>
    </message>
    <message>
        <source>--translation chooses a translation of a KVTML document; %1 is a text</source>
        <translation>--translation wybiera tłumaczenie dokumentu KVTML; %1 jest tekstem</translation>
    </message>
    <message>
        <source>nothing was written to %1</source>
        <translation>nic nie zostało zapisane do %1</translation>
    </message>
    <message>
        <source>%1 gives no words%2; nothing was written</source>
        <translation>%1 nie daje żadnych słów%2; nic nie zostało zapisane</translation>
    </message>
    <message>
        <source>This word list does not contain any words. It will not be saved.</source>
        <translation>Ta lista słów nie zawiera żadnych słów. Nie zostanie zapisana.</translation>
    </message>
    <message>
        <source>%1 holds %2 words, but a word list holds at most %3; nothing was written</source>
        <translation>%1 zawiera słowa: %2, ale lista słów mieści najwyżej %3; nic nie zostało zapisane</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>%1: %2 written</source>
        <translation>%1: zapisano: %2</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 wpis</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>wpisy: %1</translation>
    </message>
    <message>
        <source>replace LIST.DAT if it exists</source>
        <translation>zastąp LISTA.DAT, jeśli istnieje</translation>
    </message>
    <message>
        <source>what separates the columns of a table</source>
        <translation>co rozdziela kolumny tabeli</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>the KVTML translation to import</source>
        <translation>tłumaczenie KVTML do zaimportowania</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>0 (not a number)</source>
        <translation>0 (nie liczba)</translation>
    </message>
    <message>
        <source>Longest word length: %1</source>
        <translation>Długość najdłuższego słowa: %1</translation>
    </message>
    <message>
        <source>Longest definition length: %1</source>
        <translation>Długość najdłuższej definicji: %1</translation>
    </message>
    <message>
        <source>Entry count: %1</source>
        <translation>Liczba wpisów: %1</translation>
    </message>
    <message>
        <source>Pairs in the file: %1</source>
        <translation>Pary w pliku: %1</translation>
    </message>
    <message>
        <source>(not a number)</source>
        <translation>(nie liczba)</translation>
    </message>
    <message>
        <source>%1: current word list format</source>
        <translation>%1: bieżący format listy słów</translation>
    </message>
    <message>
        <source>header: longest word %1, longest definition %2, entry count %3; %4 in the file</source>
        <translation>nagłówek: najdłuższe słowo %1, najdłuższa definicja %2, liczba wpisów %3; w pliku %4</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>1 parę</translation>
    </message>
    <message>
        <source>%1 pairs</source>
        <translation>par: %1</translation>
    </message>
    <message>
        <source>problem: </source>
        <translation>problem: </translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>Nie znaleziono problemów.</translation>
    </message>
    <message>
        <source>1 problem found.</source>
        <translation>Znaleziono 1 problem.</translation>
    </message>
    <message>
        <source>%1 problems found.</source>
        <translation>Znalezione problemy: %1.</translation>
    </message>
    <message>
        <source>entry %1: a character that KVTML cannot hold (a control character) was left out of its word or definition</source>
        <translation>wpis %1: znak, którego KVTML nie może zawierać (znak sterujący), pominięto w jego słowie lub definicji</translation>
    </message>
    <message>
        <source>entry %1: a tab in its word or definition was written as a space</source>
        <translation>wpis %1: tabulator w słowie lub definicji zapisano jako spację</translation>
    </message>
    <message>
        <source>%1 is already Windows-1252 text; nothing was changed.</source>
        <translation>%1 jest już tekstem Windows-1252; nic nie zostało zmienione.</translation>
    </message>
    <message>
        <source>%1 holds characters that Windows-1252 cannot: %2; nothing was changed</source>
        <translation>%1 zawiera znaki, których Windows-1252 nie obsługuje: %2; nic nie zostało zmienione</translation>
    </message>
    <message>
        <source>Converted %1 to Windows-1252 text</source>
        <translation>Przekształcono %1 na tekst Windows-1252</translation>
    </message>
    <message>
        <source>convert rewrites a file in place; it does not read standard input</source>
        <translation>convert przepisuje plik w miejscu; nie czyta standardowego wejścia</translation>
    </message>
    <message>
        <source>%1 is already in the current format; nothing was changed.</source>
        <translation>%1 ma już bieżący format; nic nie zostało zmienione.</translation>
    </message>
    <message>
        <source>converting %1 failed, and it was not changed: %2</source>
        <translation>przekształcenie %1 nie powiodło się i plik nie został zmieniony: %2</translation>
    </message>
    <message>
        <source>Converted %1 to the current format; the old file is kept in %2</source>
        <translation>Przekształcono %1 do bieżącego formatu; stary plik zachowano w %2</translation>
    </message>
    <message>
        <source>print the header numbers and every entry as read</source>
        <translation>wypisz liczby nagłówka i każdy wpis tak, jak został odczytany</translation>
    </message>
    <message>
        <source>print JSON</source>
        <translation>wypisz JSON</translation>
    </message>
    <message>
        <source>report problems a game meets: header numbers, too few words,
long words, words with nothing to guess (no letter, no digit),
texts longer than a list holds, duplicates, text that is not
Windows-1252</source>
        <translation>zgłoś problemy, na które trafi gra: liczby nagłówka, za mało słów,
długie słowa, słowa bez niczego do odgadnięcia (bez litery i cyfry),
teksty dłuższe, niż mieści lista, powtórzenia, tekst, który nie
jest w Windows-1252</translation>
    </message>
    <message>
        <source>print the list as UTF-8 lines &quot;word&lt;TAB&gt;definition&quot;; a tab
inside a word or definition is written as a space (with a
warning), since it would split the line on import. --kvtml
prints a KVTML 2 document instead: one translation, the
definitions as comments; a control character, which XML cannot
hold, is left out (with a warning)</source>
        <translation>wypisz listę jako wiersze UTF-8 „słowo&lt;TAB&gt;definicja”; tabulator
wewnątrz słowa lub definicji jest zapisywany jako spacja (z
ostrzeżeniem), bo przy imporcie podzieliłby wiersz. --kvtml
wypisuje zamiast tego dokument KVTML 2: jedno tłumaczenie,
definicje jako komentarze; znak sterujący, którego XML nie może
zawierać, jest pomijany (z ostrzeżeniem)</translation>
    </message>
    <message>
        <source>print KVTML</source>
        <translation>wypisz KVTML</translation>
    </message>
    <message>
        <source>convert a list of the old fixed-record format in place, as the
game does, keeping the old file as the backup named below; a
file that is not an old list is refused and not changed.
--windows-1252 rewrites a list saved as UTF-8 in Windows-1252,
for older copies of the program, when that holds all its
characters (else it names those it cannot and changes nothing)</source>
        <translation>przekształć listę w starym formacie o stałych rekordach w miejscu,
tak jak robi to gra, zachowując stary plik jako kopię zapasową
o nazwie podanej niżej; plik, który nie jest starą listą, jest
odrzucany i nie jest zmieniany.
--windows-1252 przepisuje listę zapisaną w UTF-8 na Windows-1252,
dla starszych kopii programu, jeśli to kodowanie mieści wszystkie
jej znaki (w przeciwnym razie wymienia te, których nie mieści,
i niczego nie zmienia)</translation>
    </message>
    <message>
        <source>rewrite a UTF-8 list in Windows-1252</source>
        <translation>przepisz listę UTF-8 na Windows-1252</translation>
    </message>
    <message>
        <source>Usage: hangman-wordlist COMMAND [OPTIONS] ARGUMENTS

Reads, checks and writes Tamblor Hangman word lists (.DAT files). A FILE to read may be
&quot;-&quot; for standard input; only regular files are read by name.

Commands:
</source>
        <translation>Użycie: hangman-wordlist POLECENIE [OPCJE] ARGUMENTY

Odczytuje, sprawdza i zapisuje listy słów programu Tamblor Hangman (pliki .DAT).
PLIK do odczytu może być „-”, czyli standardowym wejściem; według nazwy
odczytywane są tylko zwykłe pliki.

Polecenia:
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
        <translation>  --help                      wypisz tę pomoc
  --version                   wypisz wersję programu

show, export i check nigdy nie zmieniają pliku. Przekształcenie zachowuje stary
plik jako
%1
tam, gdzie przechowuje go też gra; każde przekształcenie zastępuje kopię
poprzedniego.

Kod wyjścia:
  0  powodzenie (check: nie znaleziono problemów)
  1  check znalazł problemy
  2  błąd: złe argumenty, plik, którego nie można odczytać lub zapisać, albo
     plik, który nie jest listą słów
  3  plik ma stary format o stałych rekordach i nie został zmieniony
</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>ostrzeżenie: %1</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>uwaga: %1</translation>
    </message>
    <message>
        <source>&quot;%1…&quot; (%2 characters)</source>
        <translation>„%1…” (znaki: %2)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot; (see hangman-wordlist --help)</source>
        <translation>nieznane polecenie „%1” (zob. hangman-wordlist --help)</translation>
    </message>
    <message>
        <source>unknown option %1 for %2 (see hangman-wordlist --help)</source>
        <translation>nieznana opcja %1 dla %2 (zob. hangman-wordlist --help)</translation>
    </message>
    <message>
        <source>usage: hangman-wordlist %1</source>
        <translation>użycie: hangman-wordlist %1</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: nie ma takiego pliku</translation>
    </message>
    <message>
        <source>%1 is of the old fixed-record format and was not changed; &apos;hangman-wordlist convert&apos; converts it</source>
        <translation>%1 ma stary format o stałych rekordach i nie został zmieniony; przekształca go polecenie „hangman-wordlist convert”</translation>
    </message>
    <message>
        <source>%1 is a symbolic link to a file that does not exist; nothing was written</source>
        <translation>%1 jest dowiązaniem symbolicznym do nieistniejącego pliku; nic nie zostało zapisane</translation>
    </message>
    <message>
        <source>unknown encoding %1: --encoding takes one of %2</source>
        <translation>nieznane kodowanie %1: --encoding przyjmuje jedną z wartości: %2</translation>
    </message>
    <message>
        <source>--encoding tells how a table is encoded; %1 is a KVTML document, which says so itself</source>
        <translation>--encoding określa kodowanie tabeli; %1 jest dokumentem KVTML, który sam je podaje</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text; if it was saved in a legacy code page, name it with --encoding, as in --encoding %2</source>
        <translation>%1 nie jest tekstem UTF-8; jeśli zapisano go w dawnej stronie kodowej, podaj ją przez --encoding, na przykład --encoding %2</translation>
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
        <translation>zapisz LISTA.DAT z PLIKU, w kolejności PLIKU: tabela słów i ich
definicji (tekst rozdzielany tabulatorami lub CSV, jak zapisują
je arkusze kalkulacyjne, w UTF-8, w UTF-16 ze znacznikiem
kolejności bajtów lub w dawnej stronie kodowej podanej przez
--encoding: windows-1250 do 1258, ISO-8859-1 do 15; pierwszy
wiersz z nazwami kolumn jest pomijany) albo dokument KVTML (wersji
2 lub 1), którego wpisy dają tekst jednego tłumaczenia jako słowo
i jego komentarz jako definicję. Kolumny są rozpoznawane po
zawartości; --separator tab, comma lub semicolon je wskazuje.
--translation ID wybiera tłumaczenie KVTML (domyślnie pierwsze
w pliku). Wpisy oznaczone jako nieaktywne i wpisy bez tekstu są
pomijane. Teksty w każdym alfabecie są zachowywane: lista, której
Windows-1252 nie mieści, jest zapisywana w UTF-8. Istniejący
LISTA.DAT jest zastępowany tylko z --force; dowiązanie symboliczne
prowadzące do nieistniejącego pliku nigdy. Ostrzega przed
powtórzonymi słowami, słowami, których gra nigdy nie używa,
i cudzysłowami, które lista przechowuje jako apostrofy</translation>
    </message>
    <message>
        <source>the legacy code page of a table</source>
        <translation>dawna strona kodowa tabeli</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>%1, %2 (set for the list)</source>
        <translation>%1, %2 (ustawiony dla listy)</translation>
    </message>
    <message>
        <source>%1, %2 (told by its letters)</source>
        <translation>%1, %2 (rozpoznany po literach)</translation>
    </message>
    <message>
        <source>%1, %2 (the desktop&apos;s)</source>
        <translation>%1, %2 (język pulpitu)</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Język: %1</translation>
    </message>
</context>
<context>
    <name>WordPanel</name>
    <message>
        <source>Word</source>
        <extracomment>The word on the board being guessed, letter by letter.</extracomment>
        <translation>Słowo</translation>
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
