<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Tamblor Hangman</source>
        <translation>О программе Tamblor Hangman</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Значок программы</translation>
    </message>
    <message>
        <source>Tamblor Hangman</source>
        <translation>Tamblor Hangman</translation>
    </message>
    <message>
        <source>Copyright © 2026 Zentaric. This program is free software under the GNU General Public License, version 3 or later; it comes with no warranty.</source>
        <translation>© Zentaric, 2026. Это свободная программа, распространяемая на условиях GNU General Public License версии 3 или более поздней; она предоставляется без каких-либо гарантий.</translation>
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
        <translation>  arithmetic [ПАРАМЕТРЫ] СПИСОК.DAT  добавляет арифметические примеры в СПИСОК.DAT (новый
                              список, если его нет): ответ — это слово («12»), пример —
                              определение («3 x 4»); список сохраняется в порядке ввода.
                              Игра показывает такой список с плитками-цифрами; подробнее
                              на странице справки «Списки с арифметикой» (Справка в игре
                              или F1 в окне редактора «Добавить арифметику»)
      --addition, --subtraction, --multiplication, --division
                              какие действия составлять (все четыре, если ни одно не названо)
      --from N, --to N        диапазон обоих чисел (по умолчанию от 1 до 10), в любом
                              порядке; 2,5 считается как 2, а 3,5 — как 4
      --all                   все пары чисел диапазона (по умолчанию)
      --random N              N случайных пар для каждого действия
      --seed N                одни и те же пары для одного и того же N
      --negative              разрешить вычитание с отрицательным ответом
      --fractions             разрешить деление с остатком («7 ÷ 2» даёт «3 1/2»)
</translation>
    </message>
    <message>
        <source>bad range %1 to %2: each end must be a number from -32768 to 32767; nothing was written</source>
        <translation>неверный диапазон от %1 до %2: каждая граница должна быть числом от -32768 до 32767; ничего не записано</translation>
    </message>
    <message>
        <source>--all and --random exclude each other; nothing was written</source>
        <translation>--all и --random исключают друг друга; ничего не записано</translation>
    </message>
    <message>
        <source>bad count %1: --random takes a whole number from 1 to %2; nothing was written</source>
        <translation>неверное количество %1: --random принимает целое число от 1 до %2; ничего не записано</translation>
    </message>
    <message>
        <source>bad seed %1: --seed takes a whole number from 0 to 4294967295</source>
        <translation>неверное начальное значение %1: --seed принимает целое число от 0 до 4294967295</translation>
    </message>
    <message>
        <source>%1 is a folder, not a word list</source>
        <translation>%1 — это папка, а не список слов</translation>
    </message>
    <message>
        <source>%1 is of the old fixed-record format and was not changed; &apos;hangman-wordlist convert&apos; converts it</source>
        <translation>%1 имеет старый формат с записями фиксированной длины и не был изменён; его преобразует команда «hangman-wordlist convert»</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>%1 Nothing was written to %2.</source>
        <translation>%1 В %2 ничего не записано.</translation>
    </message>
    <message>
        <source>no problem can be made from the range %1 to %2; nothing was written</source>
        <translation>из диапазона от %1 до %2 нельзя составить ни одного примера; ничего не записано</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>%1: %2 problems added, %3 entries written</source>
        <translation>%1: добавлено примеров: %2, записано записей: %3</translation>
    </message>
</context>
<context>
    <name>ArithmeticProblems</name>
    <message>
        <source>Overflow: the answer of %1 is outside -32768 to 32767.</source>
        <translation>Переполнение: ответ примера %1 выходит за пределы от -32768 до 32767.</translation>
    </message>
    <message>
        <source>A word list holds at most %1 entries.</source>
        <translation>Список слов вмещает не более %1 записей.</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Переполнение</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>Guess the word, one letter at a time!</source>
        <translation>Угадай слово по одной букве!</translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>Show Hint</source>
        <translation>Показать подсказку</translation>
    </message>
    <message>
        <source>Choose a word list: Game → Select Word List</source>
        <translation>Выберите список слов: Игра → Выбрать список слов</translation>
    </message>
    <message>
        <source>Word list in use</source>
        <translation>Текущий список слов</translation>
    </message>
    <message>
        <source>Game board</source>
        <translation>Игровое поле</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
</context>
<context>
    <name>ClassroomFile</name>
    <message>
        <source>it is too large.</source>
        <translation>он слишком большой.</translation>
    </message>
    <message>
        <source>it is damaged or was not copied whole.</source>
        <translation>он повреждён или скопирован не полностью.</translation>
    </message>
    <message>
        <source>it holds no results of this program.</source>
        <translation>в нём нет результатов этой программы.</translation>
    </message>
    <message>
        <source>it was written by a newer version of the program.</source>
        <translation>он записан более новой версией программы.</translation>
    </message>
    <message>
        <source>%1 was skipped: %2</source>
        <translation>%1 пропущен: %2</translation>
    </message>
</context>
<context>
    <name>CongratsDialog</name>
    <message>
        <source>CONGRATULATIONS !</source>
        <translation>ПОЗДРАВЛЯЕМ !</translation>
    </message>
    <message>
        <source>WORD:</source>
        <extracomment>End screen: the word that was guessed, in capitals like the heading.</extracomment>
        <translation>СЛОВО:</translation>
    </message>
    <message>
        <source>The word</source>
        <translation>Слово</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <extracomment>End screen: the clue of the word, in capitals like the heading.</extracomment>
        <translation>ОПРЕДЕЛЕНИЕ:</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Определение</translation>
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
        <translation>Создать новый список слов</translation>
    </message>
    <message>
        <source>Create by &amp;entering words</source>
        <translation>Создать, &amp;вводя слова</translation>
    </message>
    <message>
        <source>Create by &amp;transferring words from another word list</source>
        <translation>Создать, &amp;перенося слова из другого списка слов</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>You must enter the name for the new file.</source>
        <translation>Нужно ввести имя нового файла.</translation>
    </message>
    <message>
        <source>%1 already exists. Opening existing file.</source>
        <translation>%1 уже существует. Открывается существующий файл.</translation>
    </message>
    <message>
        <source>%1 is the word list being played, and the words are copied from it. Choose another name for the new word list.</source>
        <translation>%1 — это список слов, по которому идёт игра, и слова копируются из него. Выберите другое имя для нового списка слов.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
</context>
<context>
    <name>CustomWordListEditor</name>
    <message>
        <source>Type mismatch: %1</source>
        <translation>Несоответствие типа: %1</translation>
    </message>
    <message>
        <source>Word Transfer</source>
        <translation>Перенос слов</translation>
    </message>
    <message>
        <source>Open &amp;Source Word List</source>
        <translation>Открыть &amp;исходный список слов</translation>
    </message>
    <message>
        <source>Open &amp;Destination Word List</source>
        <translation>Открыть список &amp;назначения</translation>
    </message>
    <message>
        <source>Save In &amp;Alphabetical Order</source>
        <translation>Сохранить в &amp;алфавитном порядке</translation>
    </message>
    <message>
        <source>Save In &amp;Entry Order</source>
        <translation>Сохранить в порядке вв&amp;ода</translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation>Со&amp;хранить</translation>
    </message>
    <message>
        <source>Save and E&amp;xit</source>
        <translation>Сохранить и в&amp;ыйти</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Source Word List:</source>
        <translation>Исходный список:</translation>
    </message>
    <message>
        <source>Destination Word List:</source>
        <translation>Список назначения:</translation>
    </message>
    <message>
        <source>S&amp;ource</source>
        <translation>Ис&amp;ходный</translation>
    </message>
    <message>
        <source>Des&amp;tination</source>
        <translation>Назна&amp;чение</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Исходный</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Назначение</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Добавить</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 в %2</translation>
    </message>
    <message>
        <source>The changes to %1 are not saved. Save them before %2 is opened?</source>
        <translation>Изменения в %1 не сохранены. Сохранить их перед тем, как открыть %2?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Source file name must be different than destination file name.</source>
        <translation>Имя исходного файла должно отличаться от имени файла назначения.</translation>
    </message>
    <message>
        <source>Destination file name must be different than source file name.</source>
        <translation>Имя файла назначения должно отличаться от имени исходного файла.</translation>
    </message>
    <message>
        <source>You must select a destination word list.</source>
        <translation>Нужно выбрать список слов назначения.</translation>
    </message>
    <message>
        <source>You must select a source word list.</source>
        <translation>Нужно выбрать исходный список слов.</translation>
    </message>
    <message>
        <source>This word is not in the source database.</source>
        <translation>Этого слова нет в исходной базе.</translation>
    </message>
    <message>
        <source>A word list holds at most %1 entries: the destination has %2, so these %3 words were not added.</source>
        <translation>Список слов вмещает не более %1 записей: в списке назначения их %2, поэтому эти слова (%3) не добавлены.</translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> и ещё %n</numerusform>
            <numerusform> и ещё %n</numerusform>
            <numerusform> и ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The destination already holds %1. It now holds them twice; Delete removes a word added by mistake.</source>
        <translation>В списке назначения уже есть %1. Теперь они в нём дважды; кнопка «Удалить» убирает слово, добавленное по ошибке.</translation>
    </message>
    <message>
        <source>This word list does not contain any words. It will not be saved.</source>
        <translation>В этом списке слов нет ни одного слова. Он не будет сохранён.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>DatabaseEditor</name>
    <message>
        <source>Word List Editor</source>
        <translation>Редактор списков слов</translation>
    </message>
    <message>
        <source>Word &amp;List</source>
        <extracomment>The list of words being edited (a word list file), not a list in general.</extracomment>
        <translation>Спис&amp;ок слов</translation>
    </message>
    <message>
        <source>&amp;Word</source>
        <extracomment>The word to be guessed in the game, as one entry of the list.</extracomment>
        <translation>С&amp;лово</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Слово</translation>
    </message>
    <message>
        <source>De&amp;finition</source>
        <extracomment>The clue shown for the word: a short explanation a child reads.</extracomment>
        <translation>Оп&amp;ределение</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Определение</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Добавить</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>О&amp;К</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>&amp;Save and Exit</source>
        <translation>Сохр. и в&amp;ыйти</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Открыть...</translation>
    </message>
    <message>
        <source>Save In &amp;Alphabetical Order</source>
        <translation>Сохранить в &amp;алфавитном порядке</translation>
    </message>
    <message>
        <source>Save In &amp;Entry Order</source>
        <translation>Сохранить в порядке вв&amp;ода</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Со&amp;хранить</translation>
    </message>
    <message>
        <source>Save and E&amp;xit</source>
        <translation>Сохранить и в&amp;ыйти</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Выд&amp;елить всё</translation>
    </message>
    <message>
        <source>Add &amp;Math Functions</source>
        <translation>Добавить &amp;арифметику</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Несоответствие типа</translation>
    </message>
    <message>
        <source>A word list holds at most %1 entries, and this one is full. Delete an entry before adding another.</source>
        <translation>Список слов вмещает не более %1 записей, и этот список заполнен. Удалите запись, прежде чем добавлять новую.</translation>
    </message>
    <message>
        <source>No word list file is open, so these words cannot be saved.</source>
        <translation>Не открыт ни один файл списка слов, поэтому эти слова нельзя сохранить.</translation>
    </message>
    <message>
        <source>This word list does not contain any words. It will not be saved.</source>
        <translation>В этом списке слов нет ни одного слова. Он не будет сохранён.</translation>
    </message>
    <message>
        <source>Error loading from file.</source>
        <translation>Ошибка загрузки из файла.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>%1 was not opened: %2</source>
        <translation>%1 не открыт: %2</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>button: change the chosen entry</comment>
        <translation>&amp;Изменить</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>menu of undo, cut, copy and paste</comment>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>И&amp;мпорт…</translation>
    </message>
    <message>
        <source>Line %1 is not %2 text.</source>
        <translation>Строка %1 не является текстом %2.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>%1 was not imported: %2</source>
        <translation>%1 не импортирован: %2</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text: a spreadsheet saved it in a code page of its own. Choose the one that shows its letters right.</source>
        <translation>%1 не является текстом UTF-8: электронная таблица сохранила его в своей кодировке. Выберите ту, в которой буквы видны правильно.</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Кодировка</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>и ещё %1</translation>
    </message>
    <message>
        <source>%1 was not imported:
%2</source>
        <translation>%1 не импортирован:
%2</translation>
    </message>
    <message>
        <source>%1 gives no words%2; nothing was imported.</source>
        <translation>%1 не даёт ни одного слова%2; ничего не импортировано.</translation>
    </message>
    <message>
        <source>With the %1 new entries of %2 the list would hold %3, but a word list holds at most %4 entries; nothing was imported.</source>
        <translation>С %1 новыми записями из %2 в списке стало бы %3, но список слов вмещает не более %4 записей; ничего не импортировано.</translation>
    </message>
    <message>
        <source>Sa&amp;ve As...</source>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Langua&amp;ge</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>The words of this list mix scripts whose letters look alike (Latin A, Greek Α, Cyrillic А), as in “%1”. The list was saved; the board shows the letters of each script on a row of their own, but a child may still take one for another.</source>
        <extracomment>After a save. %1 is a word of the list. The three letters in brackets are a Latin A, a Greek Alpha and a Cyrillic A: keep them as they are.</extracomment>
        <translation>Слова этого списка смешивают письменности с похожими буквами (латинская A, греческая Α, кириллическая А), например «%1». Список сохранён; на поле буквы каждой письменности стоят в своём ряду, но ребёнок всё равно может их перепутать.</translation>
    </message>
    <message>
        <source>The words of this list mix scripts whose letters look alike (Latin A, Greek Α, Cyrillic А), as in “%1” and “%2”. The list was saved; the board shows the letters of each script on a row of their own, but a child may still take one for another.</source>
        <extracomment>After a save. %1 and %2 are words of the list. The three letters in brackets are a Latin A, a Greek Alpha and a Cyrillic A: keep them as they are.</extracomment>
        <translation>Слова этого списка смешивают письменности с похожими буквами (латинская A, греческая Α, кириллическая А), например «%1» и «%2». Список сохранён; на поле буквы каждой письменности стоят в своём ряду, но ребёнок всё равно может их перепутать.</translation>
    </message>
</context>
<context>
    <name>DialogPrompter</name>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
</context>
<context>
    <name>EditMathForm</name>
    <message>
        <source>Add Math Funtions To List</source>
        <translation>Добавить арифметику в список</translation>
    </message>
    <message>
        <source>&amp;Additon</source>
        <translation>Сложени&amp;е</translation>
    </message>
    <message>
        <source>&amp;Subtraction</source>
        <translation>&amp;Вычитание</translation>
    </message>
    <message>
        <source>&amp;Multiplication</source>
        <translation>&amp;Умножение</translation>
    </message>
    <message>
        <source>&amp;Division</source>
        <translation>&amp;Деление</translation>
    </message>
    <message>
        <source>Numbers &amp;from</source>
        <translation>&amp;Числа от</translation>
    </message>
    <message>
        <source>Numbers from</source>
        <translation>Числа от</translation>
    </message>
    <message>
        <source>The first number of the range</source>
        <translation>Первое число диапазона</translation>
    </message>
    <message>
        <source>&amp;to</source>
        <translation>д&amp;о</translation>
    </message>
    <message>
        <source>to</source>
        <translation>до</translation>
    </message>
    <message>
        <source>The last number of the range</source>
        <translation>Последнее число диапазона</translation>
    </message>
    <message>
        <source>&amp;Include all possible combinations in this range..</source>
        <translation>В&amp;ключить все возможные сочетания в этом диапазоне.</translation>
    </message>
    <message>
        <source>&amp;Randomly generate </source>
        <translation>Со&amp;здать случайно </translation>
    </message>
    <message>
        <source>Randomly generate</source>
        <translation>Создать случайно</translation>
    </message>
    <message>
        <source>combinations from this range for each selected operation.</source>
        <translation>сочетаний из этого диапазона для каждого выбранного действия.</translation>
    </message>
    <message>
        <source>combinations from this </source>
        <translation>сочетаний из этого </translation>
    </message>
    <message>
        <source>range for each selected operation.</source>
        <translation>диапазона для каждого выбранного действия.</translation>
    </message>
    <message>
        <source>Allow &amp;negative answers for subtraction</source>
        <translation>Разрешить отрица&amp;тельные ответы при вычитании</translation>
    </message>
    <message>
        <source>Allow fra&amp;ctions in answers for division</source>
        <translation>Разрешить д&amp;роби в ответах при делении</translation>
    </message>
    <message>
        <source>Add F&amp;unctions</source>
        <translation>Добавить &amp;примеры</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Please enter a number</source>
        <translation>Введите число</translation>
    </message>
</context>
<context>
    <name>EndScreenWindow</name>
    <message>
        <source>Hangman</source>
        <translation>Виселица</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>File not found: %1</source>
        <translation>Файл не найден: %1</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Индекс вне допустимого диапазона</translation>
    </message>
    <message>
        <source>Cancel was selected.</source>
        <translation>Выбрана отмена.</translation>
    </message>
    <message>
        <source>Path/File access error: %1 (%2)</source>
        <translation>Ошибка доступа к пути или файлу: %1 (%2)</translation>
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
        <translation>%1 был изменён другой программой после того, как его открыли здесь.

Записать поверх него слова, показанные здесь? Выберите «Нет», чтобы оставить другую версию; слова, показанные здесь, тогда останутся несохранёнными.</translation>
    </message>
</context>
<context>
    <name>GallowsPicture</name>
    <message>
        <source>Gallows</source>
        <translation>Виселица</translation>
    </message>
    <message>
        <source>%1 of %2 parts drawn</source>
        <translation>Нарисовано частей: %1 из %2</translation>
    </message>
</context>
<context>
    <name>GameBoard</name>
    <message>
        <source>Your word list has less than 2 words. You must select a word list with at least 2 words to play the game.</source>
        <translation>В вашем списке слов меньше 2 слов. Чтобы играть, выберите список слов, в котором не меньше 2 слов.</translation>
    </message>
    <message>
        <source>Error in word list. Please select a different word list.</source>
        <translation>Ошибка в списке слов. Выберите другой список слов.</translation>
    </message>
    <message>
        <source>Not a number: OK leaves the setting as it is.</source>
        <translation>Это не число: OK оставляет настройку как есть.</translation>
    </message>
    <message>
        <source>At most 10: the gallows has ten parts. OK sets 10, the hint always offered.</source>
        <translation>Не больше 10: у виселицы десять частей. OK устанавливает 10, и подсказка доступна всегда.</translation>
    </message>
    <message>
        <source>At least 0: OK sets 0, which turns hints off.</source>
        <translation>Не меньше 0: OK устанавливает 0, что отключает подсказки.</translation>
    </message>
    <message>
        <source>How many guesses remaining when hints are enabled? (0 disables hints, for 10 they are always enabled)</source>
        <translation>При скольких оставшихся попытках включать подсказки? (0 отключает подсказки, при 10 они включены всегда)</translation>
    </message>
    <message>
        <source>The letters on the board have changed, so a new word has been chosen.</source>
        <translation>Буквы на поле изменились, поэтому выбрано новое слово.</translation>
    </message>
</context>
<context>
    <name>GameRules</name>
    <message>
        <source>No hint in database for this word.</source>
        <translation>Для этого слова в базе нет подсказки.</translation>
    </message>
</context>
<context>
    <name>HelpBook</name>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>it is too large to be a help file</source>
        <translation>он слишком большой для файла справки</translation>
    </message>
    <message>
        <source>it has no contents page</source>
        <translation>в нём нет страницы содержания</translation>
    </message>
</context>
<context>
    <name>HelpBundle</name>
    <message>
        <source>the header</source>
        <translation>заголовок</translation>
    </message>
    <message>
        <source>the tree of files</source>
        <translation>дерево файлов</translation>
    </message>
    <message>
        <source>a name</source>
        <translation>имя</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>файл</translation>
    </message>
    <message>
        <source>it is not a sound help file: %1</source>
        <translation>это не исправный файл справки: %1</translation>
    </message>
    <message>
        <source>%1 lies outside the file</source>
        <translation>%1 лежит за пределами файла</translation>
    </message>
    <message>
        <source>a file or folder has no usable name</source>
        <translation>у файла или папки нет пригодного имени</translation>
    </message>
    <message>
        <source>it does not start as one</source>
        <translation>он начинается не так, как файл справки</translation>
    </message>
    <message>
        <source>version %1 is not one that is read</source>
        <translation>версия %1 не поддерживается</translation>
    </message>
    <message>
        <source>its header points into itself</source>
        <translation>его заголовок указывает сам на себя</translation>
    </message>
    <message>
        <source>it has no folder at its root</source>
        <translation>в его корне нет папки</translation>
    </message>
    <message>
        <source>a folder&apos;s files lie outside its tree</source>
        <translation>файлы папки лежат вне её дерева</translation>
    </message>
    <message>
        <source>it holds more files than any help</source>
        <translation>в нём больше файлов, чем в любой справке</translation>
    </message>
    <message>
        <source>a file belongs to two folders</source>
        <translation>файл принадлежит двум папкам</translation>
    </message>
    <message>
        <source>a file&apos;s name is longer than any in a help file</source>
        <translation>имя файла длиннее любого имени в файле справки</translation>
    </message>
    <message>
        <source>%1 is marked in a way that is not read</source>
        <translation>%1 помечен способом, который не поддерживается</translation>
    </message>
    <message>
        <source>%1 is compressed</source>
        <translation>%1 сжат</translation>
    </message>
    <message>
        <source>its files share their bytes</source>
        <translation>его файлы используют одни и те же байты</translation>
    </message>
    <message>
        <source>it holds two files named %1</source>
        <translation>в нём два файла с именем %1</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>The help could not be found. It was looked for here:
%1</source>
        <translation>Справка не найдена. Её искали здесь:
%1</translation>
    </message>
    <message>
        <source>The help could not be opened: %1 is damaged or is not this program&apos;s help.</source>
        <translation>Не удаётся открыть справку: %1 повреждён или не является справкой этой программы.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Tamblor Hangman Help</source>
        <translation>Справка Tamblor Hangman</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Страница справки</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Навигация</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Вперёд</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Ключевые слова</translation>
    </message>
    <message>
        <source>&amp;Type a word to look for:</source>
        <translation>Введите с&amp;лово для поиска:</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Указатель</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Искать</translation>
    </message>
    <message>
        <source>Pages found</source>
        <translation>Найденные страницы</translation>
    </message>
    <message>
        <source>&amp;Find pages with the words:</source>
        <translation>На&amp;йти страницы со словами:</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Поиск</translation>
    </message>
    <message>
        <source>No page has all of these words.</source>
        <translation>Нет страницы, где есть все эти слова.</translation>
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
        <translation>%1, строка %2: больше %3 байт без разметки; в списке слов не бывает такого длинного текста</translation>
    </message>
    <message>
        <source>the document type declares entities; a KVTML document declares none</source>
        <translation>объявление типа документа объявляет сущности; документ KVTML их не объявляет</translation>
    </message>
    <message>
        <source>%1, line %2: not UTF-8 text, though the document says it is</source>
        <translation>%1, строка %2: это не текст UTF-8, хотя документ утверждает обратное</translation>
    </message>
    <message>
        <source>not well-formed XML: %1</source>
        <translation>неправильно сформированный XML: %1</translation>
    </message>
    <message>
        <source>%1 is not KVTML</source>
        <translation>%1 не является KVTML</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, строка %2: %3</translation>
    </message>
    <message>
        <source>elements nested more than %1 deep; no KVTML document nests so deep</source>
        <translation>элементы вложены глубже %1 уровней; ни один документ KVTML не вкладывает так глубоко</translation>
    </message>
    <message>
        <source>%1 is an XML document of another kind, not KVTML</source>
        <translation>%1 — XML-документ другого вида, а не KVTML</translation>
    </message>
    <message>
        <source>%1 is KVTML of version %2; versions 1 and 2 are read</source>
        <translation>%1 — KVTML версии %2; читаются версии 1 и 2</translation>
    </message>
    <message>
        <source>a text of more than %1 characters; a word list holds none so long</source>
        <translation>текст длиннее %1 символов; в списке слов не бывает такого длинного текста</translation>
    </message>
    <message>
        <source>entry %1 is one more than a word list holds: at most %2 entries</source>
        <translation>запись %1 на одну больше, чем вмещает список слов: не более %2 записей</translation>
    </message>
    <message>
        <source>%1 names no translation</source>
        <translation>%1 не называет ни одного перевода</translation>
    </message>
    <message>
        <source>%1 has no translation &quot;%2&quot;; it has %3</source>
        <translation>в %1 нет перевода «%2»; есть: %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Слово</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Switch Application Language</source>
        <translation>Сменить язык программы</translation>
    </message>
    <message>
        <source>&amp;Language of the program:</source>
        <translation>&amp;Язык программы:</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Языки</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Язык рабочего стола</translation>
    </message>
    <message>
        <source>The new language is used the next time Tamblor Hangman starts.</source>
        <translation>Новый язык будет использоваться при следующем запуске Tamblor Hangman.</translation>
    </message>
</context>
<context>
    <name>LeavingQuestion</name>
    <message>
        <source>Do you really want to exit without saving changes?</source>
        <translation>Вы действительно хотите выйти, не сохранив изменения?</translation>
    </message>
    <message>
        <source>The word list could not be saved.

%1

Do you want to save the words under another name?</source>
        <translation>Не удалось сохранить список слов.

%1

Сохранить слова под другим именем?</translation>
    </message>
    <message>
        <source>%1 is not a file. Choose another name.</source>
        <translation>%1 не является файлом. Выберите другое имя.</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 уже существует. Заменить его?</translation>
    </message>
</context>
<context>
    <name>LetterTile</name>
    <message>
        <source>right guess</source>
        <translation>угадана верно</translation>
    </message>
    <message>
        <source>wrong guess</source>
        <translation>неверная догадка</translation>
    </message>
    <message>
        <source>not guessed</source>
        <translation>не угадана</translation>
    </message>
</context>
<context>
    <name>ListChecker</name>
    <message>
        <source>header: the longest word length (line 1) is not a number</source>
        <translation>заголовок: длина самого длинного слова (строка 1) не является числом</translation>
    </message>
    <message>
        <source>header: the longest word length is %1, above %2, so the game warns that the list holds words longer than %2 characters each time it loads it</source>
        <translation>заголовок: длина самого длинного слова %1, больше %2, поэтому игра при каждой загрузке списка предупреждает, что в нём есть слова длиннее %2 символов</translation>
    </message>
    <message>
        <source>header: the longest definition length (line 2) is not a number</source>
        <translation>заголовок: длина самого длинного определения (строка 2) не является числом</translation>
    </message>
    <message>
        <source>header: the entry count (line 3) is not a number, so the game takes the list for empty and refuses to play it</source>
        <translation>заголовок: число записей (строка 3) не является числом, поэтому игра считает список пустым и отказывается в него играть</translation>
    </message>
    <message>
        <source>header: the entry count is %1, below zero, so the game takes the list for empty and refuses to play it</source>
        <translation>заголовок: число записей %1, меньше нуля, поэтому игра считает список пустым и отказывается в него играть</translation>
    </message>
    <message>
        <source>header: the entry count is %1, and the game refuses a list of fewer than 2 words</source>
        <translation>заголовок: число записей %1, а игра не принимает список, где меньше 2 слов</translation>
    </message>
    <message>
        <source>header: entry count %1 but the file holds %2; the game can draw the %3</source>
        <translation>заголовок: число записей %1, но в файле %2; игра может выбрать %3</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>1 пара</translation>
    </message>
    <message>
        <source>%1 pairs</source>
        <translation>пар: %1</translation>
    </message>
    <message>
        <source>empty entry</source>
        <translation>пустую запись</translation>
    </message>
    <message>
        <source>%1 empty entries</source>
        <translation>пустые записи (%1)</translation>
    </message>
    <message>
        <source>header: entry count %1 but the file holds %2; the game never plays the last %3</source>
        <translation>заголовок: число записей %1, но в файле %2; последние пары игра никогда не использует: %3</translation>
    </message>
    <message>
        <source>one</source>
        <translation>одна</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>word</source>
        <translation>слово</translation>
    </message>
    <message>
        <source>definition</source>
        <translation>определение</translation>
    </message>
    <message>
        <source>entry %1: the %2 has %3 characters; a word list holds texts of at most %4</source>
        <translation>запись %1: %2 содержит %3 символов; в списке слов тексты не длиннее %4</translation>
    </message>
    <message>
        <source>entry %1: the word is empty</source>
        <translation>запись %1: слово пустое</translation>
    </message>
    <message>
        <source>entry %1: %2 has %3 characters; the game plays words of at most %4</source>
        <translation>запись %1: в %2 %3 символов; игра использует слова не длиннее %4</translation>
    </message>
    <message>
        <source>entry %1: %2 has no letter and no digit; no game can guess it</source>
        <translation>запись %1: в %2 нет ни буквы, ни цифры; его невозможно угадать</translation>
    </message>
    <message>
        <source>duplicate word %1 at entries %2</source>
        <translation>повторяющееся слово %1 в записях %2</translation>
    </message>
    <message>
        <source>line %1: byte 0x%2 is not a Windows-1252 character</source>
        <translation>строка %1: байт 0x%2 не является символом Windows-1252</translation>
    </message>
    <message>
        <source>the file&apos;s text looks like UTF-8, not Windows-1252: accented letters will show as two or three wrong characters (import a UTF-8 text with &apos;hangman-wordlist import&apos;)</source>
        <translation>текст файла похож на UTF-8, а не на Windows-1252: буквы с диакритикой будут видны как два-три неверных символа (импортируйте текст UTF-8 командой «hangman-wordlist import»)</translation>
    </message>
    <message>
        <source>line %1: byte 0x%2 is not UTF-8; it shows as the replacement character U+FFFD</source>
        <translation>строка %1: байт 0x%2 не является UTF-8; он отображается как символ замены U+FFFD</translation>
    </message>
    <message>
        <source>the words mix scripts whose letters look alike (Latin A, Greek Α, Cyrillic А); the board shows each script&apos;s letters on rows of their own</source>
        <translation>в словах смешаны письменности с похожими буквами (латинская A, греческая Α, кириллическая А); на поле буквы каждой письменности показаны в отдельных рядах</translation>
    </message>
</context>
<context>
    <name>ListImport</name>
    <message>
        <source>&quot;%1…&quot; (%2 characters)</source>
        <translation>«%1…» (символов: %2)</translation>
    </message>
    <message>
        <source>%1, line %2: not %3 text</source>
        <translation>%1, строка %2: это не текст %3</translation>
    </message>
    <message>
        <source>%1, line %2: a double quote opens a field here that is never closed</source>
        <translation>%1, строка %2: здесь двойная кавычка открывает поле, которое так и не закрывается</translation>
    </message>
    <message>
        <source>%1 has one column: each line needs a word, then a tab, a comma or a semicolon, then its definition (a line may leave the definition out when others have one)</source>
        <translation>в %1 один столбец: в каждой строке нужно слово, затем табуляция, запятая или точка с запятой, затем его определение (строка может быть без определения, если у других оно есть)</translation>
    </message>
    <message>
        <source> (columns separated by %1s)</source>
        <translation> (столбцы разделены: %1)</translation>
    </message>
    <message>
        <source>%1, line %2: %3 and %4 are taken for the names of the columns and left out</source>
        <translation>%1, строка %2: %3 и %4 приняты за названия столбцов и пропущены</translation>
    </message>
    <message>
        <source>%1, line %2: no word; the line is left out</source>
        <translation>%1, строка %2: нет слова; строка пропущена</translation>
    </message>
    <message>
        <source>1 line has more than two fields; the fields after the word are taken together as its definition</source>
        <translation>в 1 строке больше двух полей; поля после слова объединены в его определение</translation>
    </message>
    <message>
        <source>%1 lines have more than two fields; the fields after the word are taken together as the definition</source>
        <translation>строк с более чем двумя полями: %1; поля после слова объединены в определение</translation>
    </message>
    <message>
        <source>%1, %2: %3 looks like the name of a column; it is written as an entry</source>
        <translation>%1, %2: %3 похоже на название столбца; оно записано как запись</translation>
    </message>
    <message>
        <source> (translation &quot;%1&quot;; left out: %2 marked inactive, %3 without text)</source>
        <translation> (перевод «%1»; пропущено: помеченных как неактивные — %2, без текста — %3)</translation>
    </message>
    <message>
        <source>%1, %2: a double quote in its word or definition is written as an apostrophe; a word list holds no double quote</source>
        <translation>%1, %2: двойная кавычка в слове или определении записана как апостроф; в списке слов не бывает двойных кавычек</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>строка %1</translation>
    </message>
    <message>
        <source>entry %1 (line %2)</source>
        <translation>запись %1 (строка %2)</translation>
    </message>
    <message>
        <source>%1, %2: a text of more than %3 characters; a word list holds none so long</source>
        <translation>%1, %2: текст длиннее %3 символов; в списке слов не бывает такого длинного текста</translation>
    </message>
    <message>
        <source>read as %1</source>
        <translation>прочитан как %1</translation>
    </message>
    <message>
        <source>Imported from %1%2:</source>
        <translation>Импортировано из %1%2:</translation>
    </message>
    <message>
        <source>1 entry added.</source>
        <translation>Добавлена 1 запись.</translation>
    </message>
    <message>
        <source>%1 entries added.</source>
        <translation>Добавлено записей: %1.</translation>
    </message>
    <message>
        <source>the first row, taken for the names of the columns</source>
        <translation>первая строка, принятая за названия столбцов</translation>
    </message>
    <message>
        <source>1 entry the list already has, or the file has twice</source>
        <translation>1 запись, которая уже есть в списке или дважды есть в файле</translation>
    </message>
    <message>
        <source>%1 entries the list already has, or the file has twice</source>
        <translation>записи, которые уже есть в списке или дважды есть в файле: %1</translation>
    </message>
    <message>
        <source>1 line without a word</source>
        <translation>1 строка без слова</translation>
    </message>
    <message>
        <source>%1 lines without a word</source>
        <translation>строки без слова: %1</translation>
    </message>
    <message>
        <source>1 entry marked inactive or without text</source>
        <translation>1 запись, помеченная как неактивная или без текста</translation>
    </message>
    <message>
        <source>%1 entries marked inactive or without text</source>
        <translation>записи, помеченные как неактивные или без текста: %1</translation>
    </message>
    <message>
        <source>Left out: %1.</source>
        <translation>Пропущено: %1.</translation>
    </message>
    <message>
        <source>1 entry whose double quotes became apostrophes</source>
        <translation>1 запись, в которой двойные кавычки стали апострофами</translation>
    </message>
    <message>
        <source>%1 entries whose double quotes became apostrophes</source>
        <translation>записи, в которых двойные кавычки стали апострофами: %1</translation>
    </message>
    <message>
        <source>1 entry with a text cut to %2 characters</source>
        <translation>1 запись с текстом, сокращённым до %2 символов</translation>
    </message>
    <message>
        <source>%1 entries with a text cut to %2 characters</source>
        <translation>записи с текстом, сокращённым до %2 символов: %1</translation>
    </message>
    <message>
        <source>Changed to fit a word list: %1.</source>
        <translation>Изменено, чтобы поместиться в список слов: %1.</translation>
    </message>
    <message>
        <source>The new entries are not saved yet: Save keeps them, Cancel leaves them out.</source>
        <translation>Новые записи ещё не сохранены: «Сохранить» оставляет их, «Отмена» — отбрасывает.</translation>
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
        <translation>Создать новый список слов</translation>
    </message>
    <message>
        <source>Select Word List</source>
        <translation>Выбрать список слов</translation>
    </message>
    <message>
        <source>Restart Game</source>
        <translation>Начать игру заново</translation>
    </message>
    <message>
        <source>Enable Hints</source>
        <translation>Включить подсказки</translation>
    </message>
    <message>
        <source>When Shown</source>
        <translation>Когда показывать</translation>
    </message>
    <message>
        <source>Enable Keyboard</source>
        <translation>Включить клавиатуру</translation>
    </message>
    <message>
        <source>Accented letters count as plain letters</source>
        <translation>Буквы с диакритикой считаются простыми буквами</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Edit Word List</source>
        <translation>Изменить список слов</translation>
    </message>
    <message>
        <source>Transfer Words </source>
        <translation>Перенести слова </translation>
    </message>
    <message>
        <source>How To Play </source>
        <translation>Как играть </translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Разделы справки</translation>
    </message>
    <message>
        <source>Technical Support</source>
        <translation>Техническая поддержка</translation>
    </message>
    <message>
        <source>About Tamblor Hangman</source>
        <translation>О программе Tamblor Hangman</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Подсказки</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>This word list contains words longer than 20 characters. These words will not be used while playing Hangman.</source>
        <translation>В этом списке есть слова длиннее 20 символов. Эти слова не будут использоваться в игре.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Switch Application Language…</source>
        <translation>Сменить язык программы…</translation>
    </message>
</context>
<context>
    <name>OldListConverter</name>
    <message>
        <source>%1 holds %2 records, but a word list holds at most %3; it was not changed</source>
        <translation>В %1 записей: %2, но список слов вмещает не более %3; файл не изменён</translation>
    </message>
    <message>
        <source>the backup copy could not be written (%1)</source>
        <translation>не удалось записать резервную копию (%1)</translation>
    </message>
    <message>
        <source>%1 is a word list of the current format already; it was not changed</source>
        <translation>%1 уже является списком слов в текущем формате; он не изменён</translation>
    </message>
</context>
<context>
    <name>PlayersDialog</name>
    <message>
        <source>Players</source>
        <translation>Игроки</translation>
    </message>
    <message>
        <source>&amp;Children who play on this computer:</source>
        <translation>&amp;Дети, которые играют на этом компьютере:</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>Доб&amp;авить…</translation>
    </message>
    <message>
        <source>&amp;Rename…</source>
        <translation>&amp;Переименовать…</translation>
    </message>
    <message>
        <source>Re&amp;move…</source>
        <translation>&amp;Удалить…</translation>
    </message>
    <message>
        <source>&amp;Play Now</source>
        <translation>&amp;Играть сейчас</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>The name of the child:</source>
        <translation>Имя ребёнка:</translation>
    </message>
    <message>
        <source>There is already a player named %1.</source>
        <translation>Игрок с именем %1 уже есть.</translation>
    </message>
    <message>
        <source>The new name of %1:</source>
        <translation>Новое имя для %1:</translation>
    </message>
    <message>
        <source>Remove %1 and every record of their games? This cannot be undone.</source>
        <translation>Удалить %1 и все записи об играх? Это нельзя отменить.</translation>
    </message>
</context>
<context>
    <name>ProgramVersion</name>
    <message>
        <source>Version %1.%2.%3 for %4</source>
        <translation>Версия %1.%2.%3 для %4</translation>
    </message>
</context>
<context>
    <name>ProgressMenu</name>
    <message>
        <source>Players…</source>
        <translation>Игроки…</translation>
    </message>
    <message>
        <source>Progress Report…</source>
        <translation>Отчёт об успехах…</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Игрок</translation>
    </message>
</context>
<context>
    <name>ProgressReport</name>
    <message>
        <source>Progress Report</source>
        <translation>Отчёт об успехах</translation>
    </message>
    <message>
        <source>No games have been recorded yet.</source>
        <translation>Ещё не записано ни одной игры.</translation>
    </message>
    <message>
        <source>The class: words most missed</source>
        <translation>Класс: чаще всего неугаданные слова</translation>
    </message>
    <message>
        <source>No word has been missed.</source>
        <translation>Нет ни одного неугаданного слова.</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Слово</translation>
    </message>
    <message>
        <source>Times missed</source>
        <translation>Сколько раз не угадано</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Дети</translation>
    </message>
    <message>
        <source>Last missed</source>
        <translation>Последний раз не угадано</translation>
    </message>
    <message>
        <source>Games played: %1, won: %2, lost: %3, given up: %4.</source>
        <translation>Сыграно игр: %1, выиграно: %2, проиграно: %3, брошено: %4.</translation>
    </message>
    <message>
        <source>Words missed most</source>
        <translation>Чаще всего неугаданные слова</translation>
    </message>
    <message>
        <source>Progress per list, week by week</source>
        <translation>Успехи по спискам, по неделям</translation>
    </message>
    <message>
        <source>week of %1: %2 of %3 won (%4%)</source>
        <translation>неделя с %1: выиграно %2 из %3 (%4%)</translation>
    </message>
    <message>
        <source>Computer,Child,List,Word,Result,Wrong guesses,Letters guessed,Played</source>
        <translation>Компьютер,Ребёнок,Список,Слово,Результат,Неверные попытки,Угаданные буквы,Когда сыграно</translation>
    </message>
    <message>
        <source>won</source>
        <translation>выиграна</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>проиграна</translation>
    </message>
    <message>
        <source>given up</source>
        <translation>брошена</translation>
    </message>
</context>
<context>
    <name>ProgressReportWindow</name>
    <message>
        <source>Progress Report</source>
        <translation>Отчёт об успехах</translation>
    </message>
    <message>
        <source>Classroom Folder</source>
        <translation>Папка класса</translation>
    </message>
    <message>
        <source>Classroom &amp;folder:</source>
        <translation>&amp;Папка класса:</translation>
    </message>
    <message>
        <source>Classroom folder</source>
        <translation>Папка класса</translation>
    </message>
    <message>
        <source>None: this computer only</source>
        <translation>Нет: только этот компьютер</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>&amp;Выбрать…</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>П&amp;ечать…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Сохранить как P&amp;DF…</translation>
    </message>
    <message>
        <source>Save as &amp;CSV…</source>
        <translation>Сохранить как &amp;CSV…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>This computer&apos;s results could not be written into the classroom folder: %1</source>
        <translation>Не удалось записать результаты этого компьютера в папку класса: %1</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Сохранить как PDF</translation>
    </message>
    <message>
        <source>PDF Documents (*.pdf)</source>
        <translation>Документы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>Не удалось сохранить отчёт как %1.</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Сохранить как CSV</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>ProgressStore</name>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 не является файлом.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made.</source>
        <translation>не удаётся создать папку %1.</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt is not installed.</source>
        <translation>драйвер SQLite для Qt не установлен.</translation>
    </message>
    <message>
        <source>the database cannot be read.</source>
        <translation>не удаётся прочитать базу данных.</translation>
    </message>
    <message>
        <source>it was written by a newer version of the program.</source>
        <translation>он записан более новой версией программы.</translation>
    </message>
    <message>
        <source>The children&apos;s progress cannot be recorded: %1 The game goes on without recording it.</source>
        <translation>Успехи детей не удаётся записать: %1 Игра продолжается без записи.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Enter a name for the new file</source>
        <translation>Введите имя нового файла</translation>
    </message>
    <message>
        <source>This copy of the program has no speech. Install the packages speech-dispatcher, speech-dispatcher-espeak-ng and qt6-speech-speechd-plugin.</source>
        <translation>В этой копии программы нет речи. Установите пакеты speech-dispatcher, speech-dispatcher-espeak-ng и qt6-speech-speechd-plugin.</translation>
    </message>
    <message>
        <source>No voice for the language of this list (%1). Install espeak-ng&apos;s voices for speech-dispatcher: the package speech-dispatcher-espeak-ng.</source>
        <translation>Нет голоса для языка этого списка (%1). Установите голоса espeak-ng для speech-dispatcher: пакет speech-dispatcher-espeak-ng.</translation>
    </message>
    <message>
        <source>The speech service is not running or has no voices. Install the packages speech-dispatcher, speech-dispatcher-espeak-ng and qt6-speech-speechd-plugin, and check that the computer has a sound device.</source>
        <translation>Служба речи не запущена или не имеет голосов. Установите пакеты speech-dispatcher, speech-dispatcher-espeak-ng и qt6-speech-speechd-plugin и проверьте, что у компьютера есть звуковое устройство.</translation>
    </message>
</context>
<context>
    <name>ReadAloudControls</name>
    <message>
        <source>Read &amp;Aloud</source>
        <translation>&amp;Читать вслух</translation>
    </message>
    <message>
        <source>Say It Again</source>
        <translation>Сказать ещё раз</translation>
    </message>
</context>
<context>
    <name>SayAgainButton</name>
    <message>
        <source>Say It Again</source>
        <translation>Сказать ещё раз</translation>
    </message>
</context>
<context>
    <name>SorryDialog</name>
    <message>
        <source>SORRY !</source>
        <translation>УВЫ !</translation>
    </message>
    <message>
        <source>WORD:</source>
        <extracomment>End screen: the word that was not guessed, in capitals like the heading.</extracomment>
        <translation>СЛОВО:</translation>
    </message>
    <message>
        <source>The word</source>
        <translation>Слово</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <extracomment>End screen: the clue of the word, in capitals like the heading.</extracomment>
        <translation>ОПРЕДЕЛЕНИЕ:</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Определение</translation>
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
        <translation>Буквы</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Цифры</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The names of the groups of tiles on the board, such as &quot;Letters and digits&quot;.</extracomment>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>Latin letters</source>
        <translation>Латинские буквы</translation>
    </message>
    <message>
        <source>Greek letters</source>
        <translation>Греческие буквы</translation>
    </message>
    <message>
        <source>Cyrillic letters</source>
        <translation>Кириллические буквы</translation>
    </message>
</context>
<context>
    <name>WelcomeDialog</name>
    <message>
        <source>Welcome to Tamblor Hangman</source>
        <translation>Добро пожаловать в Tamblor Hangman</translation>
    </message>
    <message>
        <source>Welcome to Tamblor Hangman. Before starting, you must open a word list. Select an option below.</source>
        <translation>Добро пожаловать в Tamblor Hangman. Прежде чем начать, нужно открыть список слов. Выберите один из вариантов ниже.</translation>
    </message>
    <message>
        <source>Open the sample word list, %1</source>
        <extracomment>%1 is the file name of the sample list, &quot;WORDS.DAT&quot; or the language&apos;s own list</extracomment>
        <translation>Открыть образец списка слов, %1</translation>
    </message>
    <message>
        <source>Select a word list to open</source>
        <translation>Выбрать список слов для открытия</translation>
    </message>
    <message>
        <source>Create a new word list</source>
        <translation>Создать новый список слов</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>For a child who cannot read yet: Game &gt; Read Aloud says each letter, the word and what it means, in the language of the list.</source>
        <translation>Для ребёнка, который ещё не умеет читать: Игра &gt; Читать вслух произносит каждую букву, слово и его значение на языке списка.</translation>
    </message>
</context>
<context>
    <name>WhoIsPlayingDialog</name>
    <message>
        <source>Who is playing?</source>
        <translation>Кто играет?</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Имена</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Играть</translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>%1 could not be converted to a word list, and it was not changed: %2</source>
        <translation>Не удалось преобразовать %1 в список слов, и он не изменён: %2</translation>
    </message>
    <message>
        <source>This file does not appear to be in the current word list format. It might be from an older version of Tamblor Hangman or Lexiwend. The software will attempt to automatically update it. A backup copy will be saved as %1. If errors occur after this update, exit the program and restore your old file from %2</source>
        <translation>Похоже, этот файл не в текущем формате списка слов. Возможно, он из более старой версии Tamblor Hangman или Lexiwend. Программа попробует обновить его автоматически. Резервная копия будет сохранена как %1. Если после обновления возникнут ошибки, выйдите из программы и восстановите старый файл из %2</translation>
    </message>
    <message>
        <source>%1 holds bytes that are not UTF-8 text (the first on line %2, byte 0x%3). They show as the replacement character �, and saving the list keeps that character in their place.</source>
        <translation>В %1 есть байты, не являющиеся текстом UTF-8 (первый — в строке %2, байт 0x%3). Они отображаются как символ замены �, и при сохранении списка этот символ остаётся на их месте.</translation>
    </message>
</context>
<context>
    <name>WordListBox</name>
    <message>
        <source>Word List</source>
        <extracomment>The list of the words of the file being edited.</extracomment>
        <translation>Список слов</translation>
    </message>
    <message>
        <source>Type the beginning of a word to find it in the list</source>
        <translation>Введите начало слова, чтобы найти его в списке</translation>
    </message>
</context>
<context>
    <name>WordListFormat</name>
    <message>
        <source>%1 is %2 bytes, too large for a word list: %3</source>
        <translation>%1 занимает %2 байт, это слишком много для списка слов: %3</translation>
    </message>
    <message>
        <source>%1 holds more bytes than a word list can: %2</source>
        <translation>в %1 больше байтов, чем может быть в списке слов: %2</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 — это папка, а не файл</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is a device, a pipe or a socket); only regular files are read</source>
        <translation>%1 не является обычным файлом (это устройство, канал или сокет); читаются только обычные файлы</translation>
    </message>
    <message>
        <source>%1: the folder does not exist</source>
        <translation>%1: папка не существует</translation>
    </message>
    <message>
        <source>%1 changed while it was opened</source>
        <translation>%1 изменился во время открытия</translation>
    </message>
    <message>
        <source>%1 is a folder; nothing was written</source>
        <translation>%1 — это папка; ничего не записано</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is a device, a pipe or a socket); nothing was written</source>
        <translation>%1 не является обычным файлом (это устройство, канал или сокет); ничего не записано</translation>
    </message>
    <message>
        <source>%1 is not a word list, nor a list of the old fixed-record format; it was not changed</source>
        <translation>%1 не является ни списком слов, ни списком старого формата с записями фиксированной длины; он не изменён</translation>
    </message>
    <message>
        <source> and 1 other</source>
        <translation> и ещё один</translation>
    </message>
    <message>
        <source> and %1 others</source>
        <translation> и ещё %1</translation>
    </message>
    <message>
        <source>%1 cannot be saved: the folder %2 does not exist</source>
        <translation>Не удаётся сохранить %1: папка %2 не существует</translation>
    </message>
    <message>
        <source>%1 cannot be saved: no file can be written in the folder %2 (%3)</source>
        <translation>Не удаётся сохранить %1: в папке %2 нельзя записать ни одного файла (%3)</translation>
    </message>
    <message>
        <source>A word list holds at most %1 entries; this one has %2. Delete some entries before saving.</source>
        <translation>Список слов вмещает не более %1 записей; в этом их %2. Удалите часть записей перед сохранением.</translation>
    </message>
    <message>
        <source>a word list file is at most %1 bytes</source>
        <translation>файл списка слов занимает не более %1 байт</translation>
    </message>
    <message>
        <source>%1 is no word list: it holds a field longer than any text of a list (at most 32767 characters, %2 bytes); it was read no further</source>
        <translation>%1 не является списком слов: в нём есть поле длиннее любого текста списка (не более 32767 символов, %2 байт); дальше он не читался</translation>
    </message>
    <message>
        <source>word</source>
        <translation>слово</translation>
    </message>
    <message>
        <source>definition</source>
        <translation>определение</translation>
    </message>
    <message>
        <source>Entry %1 cannot be saved: its %2 takes %3 bytes, and a text of a word list takes at most %4 (32767 characters); nothing was written. Shorten it before saving.</source>
        <translation>Запись %1 не удаётся сохранить: её %2 занимает %3 байт, а текст списка слов — не более %4 (32767 символов); ничего не записано. Сократите его перед сохранением.</translation>
    </message>
    <message>
        <source>%1 cannot be saved: the list takes %2 bytes, and a word list file is at most %3 bytes (its characters take several bytes each); nothing was written. Delete some entries or shorten their texts.</source>
        <translation>Не удаётся сохранить %1: список занимает %2 байт, а файл списка слов — не более %3 байт (его символы занимают по несколько байт); ничего не записано. Удалите часть записей или сократите их тексты.</translation>
    </message>
</context>
<context>
    <name>WordListFormat::ListStream</name>
    <message>
        <source>%1 is no word list: it holds more than %2 entries, the most a list holds; it was read no further</source>
        <translation>%1 не является списком слов: в нём больше %2 записей — больше, чем вмещает список; дальше он не читался</translation>
    </message>
</context>
<context>
    <name>WordListTool</name>
    <message>
        <source>%1, %2: %3 has more than %4 characters; the game never plays it</source>
        <translation>%1, %2: в %3 больше %4 символов; игра никогда его не использует</translation>
    </message>
    <message>
        <source>%1, %2: %3 has no letter and no digit; no game can guess it</source>
        <translation>%1, %2: в %3 нет ни буквы, ни цифры; его невозможно угадать</translation>
    </message>
    <message>
        <source>%1, %2: %3 is the word of %4 again</source>
        <translation>%1, %2: %3 снова слово записи %4</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>стандартный ввод</translation>
    </message>
    <message>
        <source>%1 exists; give --force to replace it</source>
        <translation>%1 существует; чтобы заменить его, укажите --force</translation>
    </message>
    <message>
        <source>bad separator %1: --separator takes tab, comma or semicolon</source>
        <translation>неверный разделитель %1: --separator принимает tab, comma или semicolon</translation>
    </message>
    <message>
        <source>--separator tells how the columns of a table are separated; %1 is a KVTML document</source>
        <translation>--separator указывает, чем разделены столбцы таблицы; %1 — документ KVTML</translation>
    </message>
    <message>
        <source>--translation chooses a translation of a KVTML document; %1 is a text</source>
        <translation>--translation выбирает перевод документа KVTML; %1 — это текст</translation>
    </message>
    <message>
        <source>nothing was written to %1</source>
        <translation>в %1 ничего не записано</translation>
    </message>
    <message>
        <source>%1 gives no words%2; nothing was written</source>
        <translation>%1 не даёт ни одного слова%2; ничего не записано</translation>
    </message>
    <message>
        <source>This word list does not contain any words. It will not be saved.</source>
        <translation>В этом списке слов нет ни одного слова. Он не будет сохранён.</translation>
    </message>
    <message>
        <source>%1 holds %2 words, but a word list holds at most %3; nothing was written</source>
        <translation>в %1 слов: %2, но список слов вмещает не более %3; ничего не записано</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>%1: %2 written</source>
        <translation>%1: записано: %2</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 запись</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>записей: %1</translation>
    </message>
    <message>
        <source>replace LIST.DAT if it exists</source>
        <translation>заменить СПИСОК.DAT, если он существует</translation>
    </message>
    <message>
        <source>what separates the columns of a table</source>
        <translation>чем разделены столбцы таблицы</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>the KVTML translation to import</source>
        <translation>перевод KVTML для импорта</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>0 (not a number)</source>
        <translation>0 (не число)</translation>
    </message>
    <message>
        <source>Longest word length: %1</source>
        <translation>Длина самого длинного слова: %1</translation>
    </message>
    <message>
        <source>Longest definition length: %1</source>
        <translation>Длина самого длинного определения: %1</translation>
    </message>
    <message>
        <source>Entry count: %1</source>
        <translation>Число записей: %1</translation>
    </message>
    <message>
        <source>Pairs in the file: %1</source>
        <translation>Пар в файле: %1</translation>
    </message>
    <message>
        <source>(not a number)</source>
        <translation>(не число)</translation>
    </message>
    <message>
        <source>%1: current word list format</source>
        <translation>%1: текущий формат списка слов</translation>
    </message>
    <message>
        <source>header: longest word %1, longest definition %2, entry count %3; %4 in the file</source>
        <translation>заголовок: самое длинное слово %1, самое длинное определение %2, число записей %3; в файле %4</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>1 пара</translation>
    </message>
    <message>
        <source>%1 pairs</source>
        <translation>пар: %1</translation>
    </message>
    <message>
        <source>problem: </source>
        <translation>проблема: </translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>Проблем не найдено.</translation>
    </message>
    <message>
        <source>1 problem found.</source>
        <translation>Найдена 1 проблема.</translation>
    </message>
    <message>
        <source>%1 problems found.</source>
        <translation>Найдено проблем: %1.</translation>
    </message>
    <message>
        <source>entry %1: a character that KVTML cannot hold (a control character) was left out of its word or definition</source>
        <translation>запись %1: символ, который KVTML не может хранить (управляющий символ), удалён из слова или определения</translation>
    </message>
    <message>
        <source>entry %1: a tab in its word or definition was written as a space</source>
        <translation>запись %1: табуляция в слове или определении записана как пробел</translation>
    </message>
    <message>
        <source>%1 is already Windows-1252 text; nothing was changed.</source>
        <translation>%1 уже является текстом Windows-1252; ничего не изменено.</translation>
    </message>
    <message>
        <source>%1 holds characters that Windows-1252 cannot: %2; nothing was changed</source>
        <translation>в %1 есть символы, которых нет в Windows-1252: %2; ничего не изменено</translation>
    </message>
    <message>
        <source>Converted %1 to Windows-1252 text</source>
        <translation>%1 преобразован в текст Windows-1252</translation>
    </message>
    <message>
        <source>convert rewrites a file in place; it does not read standard input</source>
        <translation>convert переписывает файл на месте; он не читает стандартный ввод</translation>
    </message>
    <message>
        <source>%1 is already in the current format; nothing was changed.</source>
        <translation>%1 уже в текущем формате; ничего не изменено.</translation>
    </message>
    <message>
        <source>converting %1 failed, and it was not changed: %2</source>
        <translation>не удалось преобразовать %1, и он не изменён: %2</translation>
    </message>
    <message>
        <source>Converted %1 to the current format; the old file is kept in %2</source>
        <translation>%1 преобразован в текущий формат; старый файл сохранён в %2</translation>
    </message>
    <message>
        <source>print the header numbers and every entry as read</source>
        <translation>вывести числа заголовка и каждую запись в прочитанном виде</translation>
    </message>
    <message>
        <source>print JSON</source>
        <translation>вывести JSON</translation>
    </message>
    <message>
        <source>report problems a game meets: header numbers, too few words,
long words, words with nothing to guess (no letter, no digit),
texts longer than a list holds, duplicates, text that is not
Windows-1252</source>
        <translation>сообщить о проблемах, с которыми столкнётся игра: числа заголовка,
слишком мало слов, длинные слова, слова, в которых нечего угадывать
(нет ни буквы, ни цифры), тексты длиннее, чем вмещает список,
повторы, текст не в Windows-1252</translation>
    </message>
    <message>
        <source>print the list as UTF-8 lines &quot;word&lt;TAB&gt;definition&quot;; a tab
inside a word or definition is written as a space (with a
warning), since it would split the line on import. --kvtml
prints a KVTML 2 document instead: one translation, the
definitions as comments; a control character, which XML cannot
hold, is left out (with a warning)</source>
        <translation>вывести список строками UTF-8 «слово&lt;TAB&gt;определение»; табуляция
внутри слова или определения записывается как пробел (с
предупреждением), так как при импорте она разбила бы строку.
--kvtml выводит вместо этого документ KVTML 2: один перевод,
определения как комментарии; управляющий символ, который XML не
может хранить, удаляется (с предупреждением)</translation>
    </message>
    <message>
        <source>print KVTML</source>
        <translation>вывести KVTML</translation>
    </message>
    <message>
        <source>convert a list of the old fixed-record format in place, as the
game does, keeping the old file as the backup named below; a
file that is not an old list is refused and not changed.
--windows-1252 rewrites a list saved as UTF-8 in Windows-1252,
for older copies of the program, when that holds all its
characters (else it names those it cannot and changes nothing)</source>
        <translation>преобразовать список старого формата с записями фиксированной
длины на месте, как это делает игра, сохранив старый файл как
резервную копию с указанным ниже именем; файл, который не является
старым списком, отклоняется и не изменяется.
--windows-1252 переписывает список, сохранённый в UTF-8, в
Windows-1252 для старых копий программы, если в ней есть все его
символы (иначе называет те, которых нет, и ничего не меняет)</translation>
    </message>
    <message>
        <source>rewrite a UTF-8 list in Windows-1252</source>
        <translation>переписать список UTF-8 в Windows-1252</translation>
    </message>
    <message>
        <source>Usage: hangman-wordlist COMMAND [OPTIONS] ARGUMENTS

Reads, checks and writes Tamblor Hangman word lists (.DAT files). A FILE to read may be
&quot;-&quot; for standard input; only regular files are read by name.

Commands:
</source>
        <translation>Использование: hangman-wordlist КОМАНДА [ПАРАМЕТРЫ] АРГУМЕНТЫ

Читает, проверяет и записывает списки слов Tamblor Hangman (файлы .DAT). ФАЙЛ для
чтения может быть «-», то есть стандартным вводом; по имени читаются только
обычные файлы.

Команды:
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
        <translation>  --help                      вывести эту справку
  --version                   вывести версию программы

show, export и check никогда не изменяют файл. При преобразовании старый файл
сохраняется как
%1
там же, где его хранит игра; каждое преобразование заменяет копию предыдущего.

Код завершения:
  0  успех (check: проблем не найдено)
  1  check нашёл проблемы
  2  ошибка: неверные аргументы, файл, который нельзя прочитать или записать,
     или файл, который не является списком слов
  3  файл имеет старый формат с записями фиксированной длины и не изменён
</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>предупреждение: %1</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>примечание: %1</translation>
    </message>
    <message>
        <source>&quot;%1…&quot; (%2 characters)</source>
        <translation>«%1…» (символов: %2)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot; (see hangman-wordlist --help)</source>
        <translation>неизвестная команда «%1» (см. hangman-wordlist --help)</translation>
    </message>
    <message>
        <source>unknown option %1 for %2 (see hangman-wordlist --help)</source>
        <translation>неизвестный параметр %1 для %2 (см. hangman-wordlist --help)</translation>
    </message>
    <message>
        <source>usage: hangman-wordlist %1</source>
        <translation>использование: hangman-wordlist %1</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: нет такого файла</translation>
    </message>
    <message>
        <source>%1 is of the old fixed-record format and was not changed; &apos;hangman-wordlist convert&apos; converts it</source>
        <translation>%1 имеет старый формат с записями фиксированной длины и не был изменён; его преобразует команда «hangman-wordlist convert»</translation>
    </message>
    <message>
        <source>%1 is a symbolic link to a file that does not exist; nothing was written</source>
        <translation>%1 — символическая ссылка на несуществующий файл; ничего не записано</translation>
    </message>
    <message>
        <source>unknown encoding %1: --encoding takes one of %2</source>
        <translation>неизвестная кодировка %1: --encoding принимает одно из значений: %2</translation>
    </message>
    <message>
        <source>--encoding tells how a table is encoded; %1 is a KVTML document, which says so itself</source>
        <translation>--encoding указывает кодировку таблицы; %1 — документ KVTML, который сам её указывает</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text; if it was saved in a legacy code page, name it with --encoding, as in --encoding %2</source>
        <translation>%1 не является текстом UTF-8; если он сохранён в устаревшей кодировке, укажите её через --encoding, например --encoding %2</translation>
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
        <translation>записать СПИСОК.DAT из ФАЙЛА в порядке ФАЙЛА: таблица слов и их
определений (текст с табуляциями или CSV, как их сохраняют
электронные таблицы, в UTF-8, в UTF-16 с меткой порядка байтов
или в устаревшей кодировке, указанной в --encoding: windows-1250 –
1258, ISO-8859-1 – 15; первая строка с названиями столбцов
пропускается) или документ KVTML (версии 2 или 1), записи которого
дают текст одного перевода как слово и его комментарий как
определение. Столбцы определяются по содержимому; --separator tab,
comma или semicolon задаёт их явно. --translation ID выбирает
перевод KVTML (по умолчанию первый в файле). Записи, помеченные как
неактивные, и записи без текста пропускаются. Тексты на любом
алфавите сохраняются: список, который не помещается в Windows-1252,
записывается в UTF-8. Существующий СПИСОК.DAT заменяется только с
--force, а символическая ссылка, ведущая к несуществующему файлу, —
никогда. Предупреждает о повторяющихся словах, словах, которые игра
никогда не использует, и двойных кавычках, которые список хранит
как апострофы</translation>
    </message>
    <message>
        <source>the legacy code page of a table</source>
        <translation>устаревшая кодировка таблицы</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>%1, %2 (set for the list)</source>
        <translation>%1, %2 (задан для списка)</translation>
    </message>
    <message>
        <source>%1, %2 (told by its letters)</source>
        <translation>%1, %2 (определён по буквам)</translation>
    </message>
    <message>
        <source>%1, %2 (the desktop&apos;s)</source>
        <translation>%1, %2 (язык рабочего стола)</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Язык: %1</translation>
    </message>
</context>
<context>
    <name>WordPanel</name>
    <message>
        <source>Word</source>
        <extracomment>The word on the board being guessed, letter by letter.</extracomment>
        <translation>Слово</translation>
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
