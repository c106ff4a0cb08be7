<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Tamblor Hangman</source>
        <translation>Tamblor Hangman Hakkında</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Program simgesi</translation>
    </message>
    <message>
        <source>Tamblor Hangman</source>
        <translation>Tamblor Hangman</translation>
    </message>
    <message>
        <source>Copyright © 2026 Zentaric. This program is free software under the GNU General Public License, version 3 or later; it comes with no warranty.</source>
        <translation>Telif hakkı © 2026 Zentaric. Bu program GNU Genel Kamu Lisansı, sürüm 3 veya sonrası altında özgür yazılımdır; hiçbir garanti verilmez.</translation>
    </message>
    <message>
        <source>Zentaric</source>
        <translation>Zentaric</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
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
        <translation>  arithmetic [OPTIONS] LIST.DAT  LIST.DAT dosyasına aritmetik işlemler ekler (yoksa yeni
                              bir liste): cevap kelimedir (&quot;12&quot;), işlem ise tanım
                              (&quot;3 x 4&quot;); liste giriş sırasıyla kaydedilir. Oyun böyle
                              bir listeyi rakam taşlarıyla oynatır; &quot;Aritmetik
                              listeler&quot; yardım sayfası (oyunda Yardım ya da
                              düzenleyicinin Matematik İşlemleri Ekle penceresinde
                              F1) daha fazlasını anlatır
      --addition, --subtraction, --multiplication, --division
                              yapılacak işlemler (hiçbiri belirtilmezse dördü de)
      --from N, --to N        iki sayının aralığı (varsayılan 1 ile 10), herhangi bir
                              sırayla; 2.5, 2 ve 3.5, 4 sayılır
      --all                   aralıktaki her sayı çifti (varsayılan)
      --random N              her işlem için rastgele seçilen N çift
      --seed N                aynı N için aynı çiftleri seçer
      --negative              sonucu negatif olan çıkarmalara izin verir
      --fractions             kalanlı bölmelere izin verir (&quot;7 ÷ 2&quot; sonucu &quot;3 1/2&quot;)
</translation>
    </message>
    <message>
        <source>bad range %1 to %2: each end must be a number from -32768 to 32767; nothing was written</source>
        <translation>geçersiz aralık %1 - %2: her uç -32768 ile 32767 arasında bir sayı olmalıdır; hiçbir şey yazılmadı</translation>
    </message>
    <message>
        <source>--all and --random exclude each other; nothing was written</source>
        <translation>--all ve --random birlikte kullanılamaz; hiçbir şey yazılmadı</translation>
    </message>
    <message>
        <source>bad count %1: --random takes a whole number from 1 to %2; nothing was written</source>
        <translation>geçersiz sayı %1: --random 1 ile %2 arasında bir tam sayı alır; hiçbir şey yazılmadı</translation>
    </message>
    <message>
        <source>bad seed %1: --seed takes a whole number from 0 to 4294967295</source>
        <translation>geçersiz tohum %1: --seed 0 ile 4294967295 arasında bir tam sayı alır</translation>
    </message>
    <message>
        <source>%1 is a folder, not a word list</source>
        <translation>%1 bir klasör, kelime listesi değil</translation>
    </message>
    <message>
        <source>%1 is of the old fixed-record format and was not changed; &apos;hangman-wordlist convert&apos; converts it</source>
        <translation>%1 eski sabit kayıtlı biçimde ve değiştirilmedi; &apos;hangman-wordlist convert&apos; onu dönüştürür</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 okunamıyor: %2</translation>
    </message>
    <message>
        <source>%1 Nothing was written to %2.</source>
        <translation>%1 %2 dosyasına hiçbir şey yazılmadı.</translation>
    </message>
    <message>
        <source>no problem can be made from the range %1 to %2; nothing was written</source>
        <translation>%1 - %2 aralığından hiçbir işlem oluşturulamaz; hiçbir şey yazılmadı</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 yazılamıyor: %2</translation>
    </message>
    <message>
        <source>%1: %2 problems added, %3 entries written</source>
        <translation>%1: %2 işlem eklendi, %3 kayıt yazıldı</translation>
    </message>
</context>
<context>
    <name>ArithmeticProblems</name>
    <message>
        <source>Overflow: the answer of %1 is outside -32768 to 32767.</source>
        <translation>Taşma: %1 işleminin cevabı -32768 ile 32767 aralığının dışında.</translation>
    </message>
    <message>
        <source>A word list holds at most %1 entries.</source>
        <translation>Bir kelime listesi en fazla %1 kayıt tutar.</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Taşma</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>Guess the word, one letter at a time!</source>
        <translation>Kelimeyi harf harf tahmin et!</translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>Show Hint</source>
        <translation>İpucunu Göster</translation>
    </message>
    <message>
        <source>Choose a word list: Game → Select Word List</source>
        <translation>Bir kelime listesi seçin: Oyun → Kelime Listesi Seç</translation>
    </message>
    <message>
        <source>Word list in use</source>
        <translation>Kullanılan kelime listesi</translation>
    </message>
    <message>
        <source>Game board</source>
        <translation>Oyun tahtası</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Soru</translation>
    </message>
</context>
<context>
    <name>ClassroomFile</name>
    <message>
        <source>it is too large.</source>
        <translation>çok büyük.</translation>
    </message>
    <message>
        <source>it is damaged or was not copied whole.</source>
        <translation>bozuk ya da tamamı kopyalanmamış.</translation>
    </message>
    <message>
        <source>it holds no results of this program.</source>
        <translation>bu programın hiçbir sonucunu içermiyor.</translation>
    </message>
    <message>
        <source>it was written by a newer version of the program.</source>
        <translation>programın daha yeni bir sürümü tarafından yazılmış.</translation>
    </message>
    <message>
        <source>%1 was skipped: %2</source>
        <translation>%1 atlandı: %2</translation>
    </message>
</context>
<context>
    <name>CongratsDialog</name>
    <message>
        <source>CONGRATULATIONS !</source>
        <translation>TEBRİKLER !</translation>
    </message>
    <message>
        <source>WORD:</source>
        <extracomment>End screen: the word that was guessed, in capitals like the heading.</extracomment>
        <translation>KELİME:</translation>
    </message>
    <message>
        <source>The word</source>
        <translation>Kelime</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <extracomment>End screen: the clue of the word, in capitals like the heading.</extracomment>
        <translation>TANIM:</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Tanım</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>CreateNewList</name>
    <message>
        <source>Create a New Word List</source>
        <translation>Yeni Kelime Listesi Oluştur</translation>
    </message>
    <message>
        <source>Create by &amp;entering words</source>
        <translation>Kelimeleri &amp;girerek oluştur</translation>
    </message>
    <message>
        <source>Create by &amp;transferring words from another word list</source>
        <translation>Başka bir kelime listesinden kelime &amp;aktararak oluştur</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>You must enter the name for the new file.</source>
        <translation>Yeni dosyanın adını girmelisiniz.</translation>
    </message>
    <message>
        <source>%1 already exists. Opening existing file.</source>
        <translation>%1 zaten var. Var olan dosya açılıyor.</translation>
    </message>
    <message>
        <source>%1 is the word list being played, and the words are copied from it. Choose another name for the new word list.</source>
        <translation>%1 oynanan kelime listesi ve kelimeler ondan kopyalanıyor. Yeni kelime listesi için başka bir ad seçin.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Oluştur</translation>
    </message>
</context>
<context>
    <name>CustomWordListEditor</name>
    <message>
        <source>Type mismatch: %1</source>
        <translation>Tür uyuşmazlığı: %1</translation>
    </message>
    <message>
        <source>Word Transfer</source>
        <translation>Kelime Aktarma</translation>
    </message>
    <message>
        <source>Open &amp;Source Word List</source>
        <translation>&amp;Kaynak Listeyi Aç</translation>
    </message>
    <message>
        <source>Open &amp;Destination Word List</source>
        <translation>&amp;Hedef Listeyi Aç</translation>
    </message>
    <message>
        <source>Save In &amp;Alphabetical Order</source>
        <translation>Alfa&amp;betik Sırayla Kaydet</translation>
    </message>
    <message>
        <source>Save In &amp;Entry Order</source>
        <translation>&amp;Giriş Sırasıyla Kaydet</translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation>Kay&amp;det</translation>
    </message>
    <message>
        <source>Save and E&amp;xit</source>
        <translation>Kaydet &amp;ve Çık</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>Source Word List:</source>
        <translation>Kaynak kelime listesi:</translation>
    </message>
    <message>
        <source>Destination Word List:</source>
        <translation>Hedef kelime listesi:</translation>
    </message>
    <message>
        <source>S&amp;ource</source>
        <translation>Kayn&amp;ak</translation>
    </message>
    <message>
        <source>Des&amp;tination</source>
        <translation>Hed&amp;ef</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Kaynak</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Hedef</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Ek&amp;le</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Sil</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 (%2 içinde)</translation>
    </message>
    <message>
        <source>The changes to %1 are not saved. Save them before %2 is opened?</source>
        <translation>%1 üzerindeki değişiklikler kaydedilmedi. %2 açılmadan önce kaydedilsin mi?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Source file name must be different than destination file name.</source>
        <translation>Kaynak dosyanın adı hedef dosyanın adından farklı olmalıdır.</translation>
    </message>
    <message>
        <source>Destination file name must be different than source file name.</source>
        <translation>Hedef dosyanın adı kaynak dosyanın adından farklı olmalıdır.</translation>
    </message>
    <message>
        <source>You must select a destination word list.</source>
        <translation>Bir hedef kelime listesi seçmelisiniz.</translation>
    </message>
    <message>
        <source>You must select a source word list.</source>
        <translation>Bir kaynak kelime listesi seçmelisiniz.</translation>
    </message>
    <message>
        <source>This word is not in the source database.</source>
        <translation>Bu kelime kaynak listede yok.</translation>
    </message>
    <message>
        <source>A word list holds at most %1 entries: the destination has %2, so these %3 words were not added.</source>
        <translation>Bir kelime listesi en fazla %1 kayıt tutar: hedefte %2 kayıt var, bu yüzden şu %3 kelime eklenmedi.</translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> ve %n tane daha</numerusform>
        </translation>
    </message>
    <message>
        <source>The destination already holds %1. It now holds them twice; Delete removes a word added by mistake.</source>
        <translation>Hedefte %1 zaten var. Şimdi iki kez yer alıyor; Sil yanlışlıkla eklenen bir kelimeyi kaldırır.</translation>
    </message>
    <message>
        <source>This word list does not contain any words. It will not be saved.</source>
        <translation>Bu kelime listesinde hiç kelime yok. Kaydedilmeyecek.</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Farklı Kaydet</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
</context>
<context>
    <name>DatabaseEditor</name>
    <message>
        <source>Word List Editor</source>
        <translation>Kelime Listesi Düzenleyicisi</translation>
    </message>
    <message>
        <source>Word &amp;List</source>
        <extracomment>The list of words being edited (a word list file), not a list in general.</extracomment>
        <translation>Kelime &amp;listesi</translation>
    </message>
    <message>
        <source>&amp;Word</source>
        <extracomment>The word to be guessed in the game, as one entry of the list.</extracomment>
        <translation>&amp;Kelime</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Kelime</translation>
    </message>
    <message>
        <source>De&amp;finition</source>
        <extracomment>The clue shown for the word: a short explanation a child reads.</extracomment>
        <translation>Ta&amp;nım</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Tanım</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ekle</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>İ&amp;ptal</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Sil</translation>
    </message>
    <message>
        <source>&amp;Save and Exit</source>
        <translation>Kaydet &amp;ve Çık</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Aç...</translation>
    </message>
    <message>
        <source>Save In &amp;Alphabetical Order</source>
        <translation>Alfa&amp;betik Sırayla Kaydet</translation>
    </message>
    <message>
        <source>Save In &amp;Entry Order</source>
        <translation>&amp;Giriş Sırasıyla Kaydet</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Kaydet</translation>
    </message>
    <message>
        <source>Save and E&amp;xit</source>
        <translation>Kaydet &amp;ve Çık</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Geri Al</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Kes</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>K&amp;opyala</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Yapıştır</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tümünü Seç</translation>
    </message>
    <message>
        <source>Add &amp;Math Functions</source>
        <translation>&amp;Matematik İşlemleri Ekle</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Tür uyuşmazlığı</translation>
    </message>
    <message>
        <source>A word list holds at most %1 entries, and this one is full. Delete an entry before adding another.</source>
        <translation>Bir kelime listesi en fazla %1 kayıt tutar ve bu liste dolu. Yenisini eklemeden önce bir kayıt silin.</translation>
    </message>
    <message>
        <source>No word list file is open, so these words cannot be saved.</source>
        <translation>Açık bir kelime listesi dosyası yok, bu yüzden bu kelimeler kaydedilemez.</translation>
    </message>
    <message>
        <source>This word list does not contain any words. It will not be saved.</source>
        <translation>Bu kelime listesinde hiç kelime yok. Kaydedilmeyecek.</translation>
    </message>
    <message>
        <source>Error loading from file.</source>
        <translation>Dosyadan yüklerken hata oluştu.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>%1 was not opened: %2</source>
        <translation>%1 açılmadı: %2</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>button: change the chosen entry</comment>
        <translation>Değişti&amp;r</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>menu of undo, cut, copy and paste</comment>
        <translation>Dü&amp;zen</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>İçe Ak&amp;tar…</translation>
    </message>
    <message>
        <source>Line %1 is not %2 text.</source>
        <translation>%1. satır %2 metni değil.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>İçe Aktar</translation>
    </message>
    <message>
        <source>%1 was not imported: %2</source>
        <translation>%1 içe aktarılmadı: %2</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text: a spreadsheet saved it in a code page of its own. Choose the one that shows its letters right.</source>
        <translation>%1 UTF-8 metni değil: bir hesap tablosu programı onu kendi kod sayfasında kaydetmiş. Harflerini doğru gösteren kod sayfasını seçin.</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Kodlama</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>ve %1 tane daha</translation>
    </message>
    <message>
        <source>%1 was not imported:
%2</source>
        <translation>%1 içe aktarılmadı:
%2</translation>
    </message>
    <message>
        <source>%1 gives no words%2; nothing was imported.</source>
        <translation>%1%2 hiç kelime vermiyor; hiçbir şey içe aktarılmadı.</translation>
    </message>
    <message>
        <source>With the %1 new entries of %2 the list would hold %3, but a word list holds at most %4 entries; nothing was imported.</source>
        <translation>%2 dosyasındaki %1 yeni kayıtla liste %3 kayıt tutacaktı, ama bir kelime listesi en fazla %4 kayıt tutar; hiçbir şey içe aktarılmadı.</translation>
    </message>
    <message>
        <source>Langua&amp;ge</source>
        <translation>D&amp;il</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Sa&amp;ve As...</source>
        <translation>&amp;Farklı Kaydet...</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Farklı Kaydet</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>The words of this list mix scripts whose letters look alike (Latin A, Greek Α, Cyrillic А), as in “%1”. The list was saved; the board shows the letters of each script on a row of their own, but a child may still take one for another.</source>
        <extracomment>After a save. %1 is a word of the list. The three letters in brackets are a Latin A, a Greek Alpha and a Cyrillic A: keep them as they are.</extracomment>
        <translation>Bu listenin sözcükleri, harfleri birbirine benzeyen yazıları karıştırıyor (Latin A, Yunan Α, Kiril А); örneğin “%1”. Liste kaydedildi; tahta her yazının harflerini kendi sırasında gösterir, ama bir çocuk yine de onları karıştırabilir.</translation>
    </message>
    <message>
        <source>The words of this list mix scripts whose letters look alike (Latin A, Greek Α, Cyrillic А), as in “%1” and “%2”. The list was saved; the board shows the letters of each script on a row of their own, but a child may still take one for another.</source>
        <extracomment>After a save. %1 and %2 are words of the list. The three letters in brackets are a Latin A, a Greek Alpha and a Cyrillic A: keep them as they are.</extracomment>
        <translation>Bu listenin sözcükleri, harfleri birbirine benzeyen yazıları karıştırıyor (Latin A, Yunan Α, Kiril А); örneğin “%1” ve “%2”. Liste kaydedildi; tahta her yazının harflerini kendi sırasında gösterir, ama bir çocuk yine de onları karıştırabilir.</translation>
    </message>
</context>
<context>
    <name>DialogPrompter</name>
    <message>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
</context>
<context>
    <name>EditMathForm</name>
    <message>
        <source>Add Math Funtions To List</source>
        <translation>Listeye Matematik İşlemleri Ekle</translation>
    </message>
    <message>
        <source>&amp;Additon</source>
        <translation>&amp;Toplama</translation>
    </message>
    <message>
        <source>&amp;Subtraction</source>
        <translation>Çık&amp;arma</translation>
    </message>
    <message>
        <source>&amp;Multiplication</source>
        <translation>Çar&amp;pma</translation>
    </message>
    <message>
        <source>&amp;Division</source>
        <translation>&amp;Bölme</translation>
    </message>
    <message>
        <source>Numbers &amp;from</source>
        <translation>&amp;Sayılar: başlangıç</translation>
    </message>
    <message>
        <source>Numbers from</source>
        <translation>Sayılar: başlangıç</translation>
    </message>
    <message>
        <source>The first number of the range</source>
        <translation>Aralığın ilk sayısı</translation>
    </message>
    <message>
        <source>&amp;to</source>
        <translation>bit&amp;iş</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bitiş</translation>
    </message>
    <message>
        <source>The last number of the range</source>
        <translation>Aralığın son sayısı</translation>
    </message>
    <message>
        <source>&amp;Include all possible combinations in this range..</source>
        <translation>Bu aralıktaki tüm &amp;olası kombinasyonları ekle..</translation>
    </message>
    <message>
        <source>&amp;Randomly generate </source>
        <translation>&amp;Rastgele üret: </translation>
    </message>
    <message>
        <source>Randomly generate</source>
        <translation>Rastgele üret</translation>
    </message>
    <message>
        <source>combinations from this range for each selected operation.</source>
        <translation>kombinasyon, seçilen her işlem için bu aralıktan.</translation>
    </message>
    <message>
        <source>combinations from this </source>
        <translation>kombinasyon, seçilen her işlem için </translation>
    </message>
    <message>
        <source>range for each selected operation.</source>
        <translation>bu aralıktan.</translation>
    </message>
    <message>
        <source>Allow &amp;negative answers for subtraction</source>
        <translation>Çıkarmada &amp;negatif sonuçlara izin ver</translation>
    </message>
    <message>
        <source>Allow fra&amp;ctions in answers for division</source>
        <translation>Bölmede &amp;kesirli sonuçlara izin ver</translation>
    </message>
    <message>
        <source>Add F&amp;unctions</source>
        <translation>İşlemleri &amp;ekle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>Please enter a number</source>
        <translation>Lütfen bir sayı girin</translation>
    </message>
</context>
<context>
    <name>EndScreenWindow</name>
    <message>
        <source>Hangman</source>
        <translation>Adam Asmaca</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>File not found: %1</source>
        <translation>Dosya bulunamadı: %1</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>İndis aralık dışında</translation>
    </message>
    <message>
        <source>Cancel was selected.</source>
        <translation>İptal seçildi.</translation>
    </message>
    <message>
        <source>Path/File access error: %1 (%2)</source>
        <translation>Yol/dosya erişim hatası: %1 (%2)</translation>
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
        <translation>%1, burada açıldığından beri başka bir program tarafından değiştirildi.

Burada gösterilen kelimeler onun üzerine yazılsın mı? Diğer sürümü korumak için Hayır&apos;ı seçin; burada gösterilen kelimeler o zaman kaydedilmemiş olarak kalır.</translation>
    </message>
</context>
<context>
    <name>GallowsPicture</name>
    <message>
        <source>Gallows</source>
        <translation>Darağacı</translation>
    </message>
    <message>
        <source>%1 of %2 parts drawn</source>
        <translation>%1/%2 parça çizildi</translation>
    </message>
</context>
<context>
    <name>GameBoard</name>
    <message>
        <source>Your word list has less than 2 words. You must select a word list with at least 2 words to play the game.</source>
        <translation>Kelime listenizde 2&apos;den az kelime var. Oyunu oynamak için en az 2 kelimeli bir kelime listesi seçmelisiniz.</translation>
    </message>
    <message>
        <source>Error in word list. Please select a different word list.</source>
        <translation>Kelime listesinde hata var. Lütfen başka bir kelime listesi seçin.</translation>
    </message>
    <message>
        <source>Not a number: OK leaves the setting as it is.</source>
        <translation>Sayı değil: Tamam ayarı olduğu gibi bırakır.</translation>
    </message>
    <message>
        <source>At most 10: the gallows has ten parts. OK sets 10, the hint always offered.</source>
        <translation>En fazla 10: darağacının on parçası var. Tamam 10 yapar, ipucu her zaman sunulur.</translation>
    </message>
    <message>
        <source>At least 0: OK sets 0, which turns hints off.</source>
        <translation>En az 0: Tamam 0 yapar, bu da ipuçlarını kapatır.</translation>
    </message>
    <message>
        <source>How many guesses remaining when hints are enabled? (0 disables hints, for 10 they are always enabled)</source>
        <translation>İpuçları açıkken kaç tahmin hakkı kalınca gösterilsin? (0 ipuçlarını kapatır, 10 ile her zaman açıktır)</translation>
    </message>
    <message>
        <source>The letters on the board have changed, so a new word has been chosen.</source>
        <translation>Tahtadaki harfler değişti, bu yüzden yeni bir kelime seçildi.</translation>
    </message>
</context>
<context>
    <name>GameRules</name>
    <message>
        <source>No hint in database for this word.</source>
        <translation>Listede bu kelime için ipucu yok.</translation>
    </message>
</context>
<context>
    <name>HelpBook</name>
    <message>
        <source>it is not a regular file</source>
        <translation>normal bir dosya değil</translation>
    </message>
    <message>
        <source>it is too large to be a help file</source>
        <translation>bir yardım dosyası olamayacak kadar büyük</translation>
    </message>
    <message>
        <source>it has no contents page</source>
        <translation>içindekiler sayfası yok</translation>
    </message>
</context>
<context>
    <name>HelpBundle</name>
    <message>
        <source>the header</source>
        <translation>başlık</translation>
    </message>
    <message>
        <source>the tree of files</source>
        <translation>dosya ağacı</translation>
    </message>
    <message>
        <source>a name</source>
        <translation>bir ad</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>bir dosya</translation>
    </message>
    <message>
        <source>it is not a sound help file: %1</source>
        <translation>geçerli bir yardım dosyası değil: %1</translation>
    </message>
    <message>
        <source>%1 lies outside the file</source>
        <translation>%1 dosyanın dışında kalıyor</translation>
    </message>
    <message>
        <source>a file or folder has no usable name</source>
        <translation>bir dosyanın ya da klasörün kullanılabilir bir adı yok</translation>
    </message>
    <message>
        <source>it does not start as one</source>
        <translation>bir yardım dosyası gibi başlamıyor</translation>
    </message>
    <message>
        <source>version %1 is not one that is read</source>
        <translation>%1 sürümü okunan sürümlerden biri değil</translation>
    </message>
    <message>
        <source>its header points into itself</source>
        <translation>başlığı kendi içini gösteriyor</translation>
    </message>
    <message>
        <source>it has no folder at its root</source>
        <translation>kökünde klasör yok</translation>
    </message>
    <message>
        <source>a folder&apos;s files lie outside its tree</source>
        <translation>bir klasörün dosyaları kendi ağacının dışında kalıyor</translation>
    </message>
    <message>
        <source>it holds more files than any help</source>
        <translation>herhangi bir yardımdan daha çok dosya tutuyor</translation>
    </message>
    <message>
        <source>a file belongs to two folders</source>
        <translation>bir dosya iki klasöre ait</translation>
    </message>
    <message>
        <source>a file&apos;s name is longer than any in a help file</source>
        <translation>bir dosyanın adı, bir yardım dosyasındaki her addan daha uzun</translation>
    </message>
    <message>
        <source>%1 is marked in a way that is not read</source>
        <translation>%1 okunmayan bir biçimde işaretlenmiş</translation>
    </message>
    <message>
        <source>%1 is compressed</source>
        <translation>%1 sıkıştırılmış</translation>
    </message>
    <message>
        <source>its files share their bytes</source>
        <translation>dosyaları aynı baytları paylaşıyor</translation>
    </message>
    <message>
        <source>it holds two files named %1</source>
        <translation>%1 adlı iki dosya içeriyor</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>The help could not be found. It was looked for here:
%1</source>
        <translation>Yardım bulunamadı. Şurada arandı:
%1</translation>
    </message>
    <message>
        <source>The help could not be opened: %1 is damaged or is not this program&apos;s help.</source>
        <translation>Yardım açılamadı: %1 bozuk ya da bu programın yardımı değil.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Tamblor Hangman Help</source>
        <translation>Tamblor Hangman Yardımı</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Yardım sayfası</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Gezinme</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Geri</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>İ&amp;leri</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>İçi&amp;ndekiler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Anahtar kelimeler</translation>
    </message>
    <message>
        <source>&amp;Type a word to look for:</source>
        <translation>Aranacak &amp;kelimeyi yazın:</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Dizin</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Pages found</source>
        <translation>Bulunan sayfalar</translation>
    </message>
    <message>
        <source>&amp;Find pages with the words:</source>
        <translation>Şu kelimeleri içeren &amp;sayfaları bul:</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Ara</translation>
    </message>
    <message>
        <source>No page has all of these words.</source>
        <translation>Bu kelimelerin hepsini içeren bir sayfa yok.</translation>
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
        <translation>%1, %2. satır: biçimlendirmesiz %3 bayttan fazla; bir kelime listesi bu kadar uzun metin tutmaz</translation>
    </message>
    <message>
        <source>the document type declares entities; a KVTML document declares none</source>
        <translation>belge türü bildirimi varlıklar tanımlıyor; bir KVTML belgesi hiç tanımlamaz</translation>
    </message>
    <message>
        <source>%1, line %2: not UTF-8 text, though the document says it is</source>
        <translation>%1, %2. satır: belge öyle olduğunu söylese de UTF-8 metni değil</translation>
    </message>
    <message>
        <source>not well-formed XML: %1</source>
        <translation>düzgün biçimli XML değil: %1</translation>
    </message>
    <message>
        <source>%1 is not KVTML</source>
        <translation>%1 KVTML değil</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, %2. satır: %3</translation>
    </message>
    <message>
        <source>elements nested more than %1 deep; no KVTML document nests so deep</source>
        <translation>öğeler %1 düzeyden daha derin iç içe; hiçbir KVTML belgesi bu kadar derin değildir</translation>
    </message>
    <message>
        <source>%1 is an XML document of another kind, not KVTML</source>
        <translation>%1 başka türde bir XML belgesi, KVTML değil</translation>
    </message>
    <message>
        <source>%1 is KVTML of version %2; versions 1 and 2 are read</source>
        <translation>%1, %2 sürümü KVTML; 1 ve 2 sürümleri okunur</translation>
    </message>
    <message>
        <source>a text of more than %1 characters; a word list holds none so long</source>
        <translation>%1 karakterden uzun bir metin; bir kelime listesi bu kadar uzununu tutmaz</translation>
    </message>
    <message>
        <source>entry %1 is one more than a word list holds: at most %2 entries</source>
        <translation>%1. kayıt, bir kelime listesinin tuttuğundan bir fazla: en fazla %2 kayıt</translation>
    </message>
    <message>
        <source>%1 names no translation</source>
        <translation>%1 hiçbir çeviri belirtmiyor</translation>
    </message>
    <message>
        <source>%1 has no translation &quot;%2&quot;; it has %3</source>
        <translation>%1 içinde &quot;%2&quot; çevirisi yok; olanlar: %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>yok</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Kelime</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Switch Application Language</source>
        <translation>Uygulama Dilini Değiştir</translation>
    </message>
    <message>
        <source>&amp;Language of the program:</source>
        <translation>Programın &amp;dili:</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Diller</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Masaüstünün dili</translation>
    </message>
    <message>
        <source>The new language is used the next time Tamblor Hangman starts.</source>
        <translation>Yeni dil, Tamblor Hangman bir sonraki açılışında kullanılır.</translation>
    </message>
</context>
<context>
    <name>LeavingQuestion</name>
    <message>
        <source>Do you really want to exit without saving changes?</source>
        <translation>Değişiklikleri kaydetmeden gerçekten çıkmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>The word list could not be saved.

%1

Do you want to save the words under another name?</source>
        <translation>Kelime listesi kaydedilemedi.

%1

Kelimeleri başka bir adla kaydetmek ister misiniz?</translation>
    </message>
    <message>
        <source>%1 is not a file. Choose another name.</source>
        <translation>%1 bir dosya değil. Başka bir ad seçin.</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 zaten var. Değiştirmek ister misiniz?</translation>
    </message>
</context>
<context>
    <name>LetterTile</name>
    <message>
        <source>right guess</source>
        <translation>doğru tahmin</translation>
    </message>
    <message>
        <source>wrong guess</source>
        <translation>yanlış tahmin</translation>
    </message>
    <message>
        <source>not guessed</source>
        <translation>tahmin edilmedi</translation>
    </message>
</context>
<context>
    <name>ListChecker</name>
    <message>
        <source>header: the longest word length (line 1) is not a number</source>
        <translation>başlık: en uzun kelime uzunluğu (1. satır) bir sayı değil</translation>
    </message>
    <message>
        <source>header: the longest word length is %1, above %2, so the game warns that the list holds words longer than %2 characters each time it loads it</source>
        <translation>başlık: en uzun kelime uzunluğu %1, yani %2 üzerinde; bu yüzden oyun listeyi her yüklediğinde listede %2 karakterden uzun kelimeler olduğunu söyleyerek uyarır</translation>
    </message>
    <message>
        <source>header: the longest definition length (line 2) is not a number</source>
        <translation>başlık: en uzun tanım uzunluğu (2. satır) bir sayı değil</translation>
    </message>
    <message>
        <source>header: the entry count (line 3) is not a number, so the game takes the list for empty and refuses to play it</source>
        <translation>başlık: kayıt sayısı (3. satır) bir sayı değil, bu yüzden oyun listeyi boş sayar ve oynatmayı reddeder</translation>
    </message>
    <message>
        <source>header: the entry count is %1, below zero, so the game takes the list for empty and refuses to play it</source>
        <translation>başlık: kayıt sayısı %1, yani sıfırın altında; bu yüzden oyun listeyi boş sayar ve oynatmayı reddeder</translation>
    </message>
    <message>
        <source>header: the entry count is %1, and the game refuses a list of fewer than 2 words</source>
        <translation>başlık: kayıt sayısı %1 ve oyun 2&apos;den az kelimeli bir listeyi reddeder</translation>
    </message>
    <message>
        <source>header: entry count %1 but the file holds %2; the game can draw the %3</source>
        <translation>başlık: kayıt sayısı %1 ama dosyada %2 var; oyun %3 seçebilir</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>1 çift</translation>
    </message>
    <message>
        <source>%1 pairs</source>
        <translation>%1 çift</translation>
    </message>
    <message>
        <source>empty entry</source>
        <translation>boş kaydı</translation>
    </message>
    <message>
        <source>%1 empty entries</source>
        <translation>%1 boş kaydı</translation>
    </message>
    <message>
        <source>header: entry count %1 but the file holds %2; the game never plays the last %3</source>
        <translation>başlık: kayıt sayısı %1 ama dosyada %2 var; oyun son %3 kaydı hiç oynatmaz</translation>
    </message>
    <message>
        <source>one</source>
        <translation>bir</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>word</source>
        <translation>kelime</translation>
    </message>
    <message>
        <source>definition</source>
        <translation>tanım</translation>
    </message>
    <message>
        <source>entry %1: the %2 has %3 characters; a word list holds texts of at most %4</source>
        <translation>%1. kayıt: %2 %3 karakter; bir kelime listesi en fazla %4 karakterlik metin tutar</translation>
    </message>
    <message>
        <source>entry %1: the word is empty</source>
        <translation>%1. kayıt: kelime boş</translation>
    </message>
    <message>
        <source>entry %1: %2 has %3 characters; the game plays words of at most %4</source>
        <translation>%1. kayıt: %2 %3 karakter; oyun en fazla %4 karakterlik kelimeleri oynatır</translation>
    </message>
    <message>
        <source>entry %1: %2 has no letter and no digit; no game can guess it</source>
        <translation>%1. kayıt: %2 içinde ne harf ne rakam var; hiçbir oyun onu tahmin edemez</translation>
    </message>
    <message>
        <source>duplicate word %1 at entries %2</source>
        <translation>%1 kelimesi %2 kayıtlarında tekrarlanıyor</translation>
    </message>
    <message>
        <source>line %1: byte 0x%2 is not a Windows-1252 character</source>
        <translation>%1. satır: 0x%2 baytı bir Windows-1252 karakteri değil</translation>
    </message>
    <message>
        <source>the file&apos;s text looks like UTF-8, not Windows-1252: accented letters will show as two or three wrong characters (import a UTF-8 text with &apos;hangman-wordlist import&apos;)</source>
        <translation>dosyanın metni Windows-1252 değil, UTF-8 gibi görünüyor: aksanlı harfler iki ya da üç yanlış karakter olarak görünecek (UTF-8 metni &apos;hangman-wordlist import&apos; ile içe aktarın)</translation>
    </message>
    <message>
        <source>the words mix scripts whose letters look alike (Latin A, Greek Α, Cyrillic А); the board shows each script&apos;s letters on rows of their own</source>
        <translation>kelimeler harfleri birbirine benzeyen yazıları karıştırıyor (Latin A, Yunan Α, Kiril А); tahta her yazının harflerini ayrı satırlarda gösterir</translation>
    </message>
    <message>
        <source>line %1: byte 0x%2 is not UTF-8; it shows as the replacement character U+FFFD</source>
        <translation>satır %1: 0x%2 baytı UTF-8 değil; yerine koyma karakteri U+FFFD olarak görünür</translation>
    </message>
</context>
<context>
    <name>ListImport</name>
    <message>
        <source>&quot;%1…&quot; (%2 characters)</source>
        <translation>&quot;%1…&quot; (%2 karakter)</translation>
    </message>
    <message>
        <source>%1, line %2: not %3 text</source>
        <translation>%1, %2. satır: %3 metni değil</translation>
    </message>
    <message>
        <source>%1, line %2: a double quote opens a field here that is never closed</source>
        <translation>%1, %2. satır: bir çift tırnak burada hiç kapanmayan bir alan açıyor</translation>
    </message>
    <message>
        <source>%1 has one column: each line needs a word, then a tab, a comma or a semicolon, then its definition (a line may leave the definition out when others have one)</source>
        <translation>%1 tek sütunlu: her satırda bir kelime, sonra bir sekme, virgül ya da noktalı virgül, ardından tanımı olmalı (başka satırlarda tanım varsa bir satır tanımı atlayabilir)</translation>
    </message>
    <message>
        <source> (columns separated by %1s)</source>
        <translation> (sütun ayırıcı: %1)</translation>
    </message>
    <message>
        <source>%1, line %2: %3 and %4 are taken for the names of the columns and left out</source>
        <translation>%1, %2. satır: %3 ve %4 sütun adları sayılıp dışarıda bırakıldı</translation>
    </message>
    <message>
        <source>%1, line %2: no word; the line is left out</source>
        <translation>%1, %2. satır: kelime yok; satır dışarıda bırakıldı</translation>
    </message>
    <message>
        <source>1 line has more than two fields; the fields after the word are taken together as its definition</source>
        <translation>1 satırda ikiden fazla alan var; kelimeden sonraki alanlar birlikte onun tanımı sayıldı</translation>
    </message>
    <message>
        <source>%1 lines have more than two fields; the fields after the word are taken together as the definition</source>
        <translation>%1 satırda ikiden fazla alan var; kelimeden sonraki alanlar birlikte tanım sayıldı</translation>
    </message>
    <message>
        <source>%1, %2: %3 looks like the name of a column; it is written as an entry</source>
        <translation>%1, %2: %3 bir sütun adına benziyor; kayıt olarak yazıldı</translation>
    </message>
    <message>
        <source> (translation &quot;%1&quot;; left out: %2 marked inactive, %3 without text)</source>
        <translation> (&quot;%1&quot; çevirisi; dışarıda bırakılan: %2 etkin değil olarak işaretli, %3 metinsiz)</translation>
    </message>
    <message>
        <source>%1, %2: a double quote in its word or definition is written as an apostrophe; a word list holds no double quote</source>
        <translation>%1, %2: kelimesindeki ya da tanımındaki çift tırnak kesme işareti olarak yazıldı; bir kelime listesi çift tırnak tutmaz</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>%1. satır</translation>
    </message>
    <message>
        <source>entry %1 (line %2)</source>
        <translation>%1. kayıt (%2. satır)</translation>
    </message>
    <message>
        <source>%1, %2: a text of more than %3 characters; a word list holds none so long</source>
        <translation>%1, %2: %3 karakterden uzun bir metin; bir kelime listesi bu kadar uzununu tutmaz</translation>
    </message>
    <message>
        <source>read as %1</source>
        <translation>%1 olarak okundu</translation>
    </message>
    <message>
        <source>Imported from %1%2:</source>
        <translation>%1%2 dosyasından içe aktarıldı:</translation>
    </message>
    <message>
        <source>1 entry added.</source>
        <translation>1 kayıt eklendi.</translation>
    </message>
    <message>
        <source>%1 entries added.</source>
        <translation>%1 kayıt eklendi.</translation>
    </message>
    <message>
        <source>the first row, taken for the names of the columns</source>
        <translation>sütun adları sayılan ilk satır</translation>
    </message>
    <message>
        <source>1 entry the list already has, or the file has twice</source>
        <translation>listede zaten olan ya da dosyada iki kez geçen 1 kayıt</translation>
    </message>
    <message>
        <source>%1 entries the list already has, or the file has twice</source>
        <translation>listede zaten olan ya da dosyada iki kez geçen %1 kayıt</translation>
    </message>
    <message>
        <source>1 line without a word</source>
        <translation>kelimesiz 1 satır</translation>
    </message>
    <message>
        <source>%1 lines without a word</source>
        <translation>kelimesiz %1 satır</translation>
    </message>
    <message>
        <source>1 entry marked inactive or without text</source>
        <translation>etkin değil olarak işaretli ya da metinsiz 1 kayıt</translation>
    </message>
    <message>
        <source>%1 entries marked inactive or without text</source>
        <translation>etkin değil olarak işaretli ya da metinsiz %1 kayıt</translation>
    </message>
    <message>
        <source>Left out: %1.</source>
        <translation>Dışarıda bırakılan: %1.</translation>
    </message>
    <message>
        <source>1 entry whose double quotes became apostrophes</source>
        <translation>çift tırnakları kesme işaretine dönüşen 1 kayıt</translation>
    </message>
    <message>
        <source>%1 entries whose double quotes became apostrophes</source>
        <translation>çift tırnakları kesme işaretine dönüşen %1 kayıt</translation>
    </message>
    <message>
        <source>1 entry with a text cut to %2 characters</source>
        <translation>metni %2 karaktere kısaltılan 1 kayıt</translation>
    </message>
    <message>
        <source>%1 entries with a text cut to %2 characters</source>
        <translation>metni %2 karaktere kısaltılan %1 kayıt</translation>
    </message>
    <message>
        <source>Changed to fit a word list: %1.</source>
        <translation>Kelime listesine sığması için değiştirilen: %1.</translation>
    </message>
    <message>
        <source>The new entries are not saved yet: Save keeps them, Cancel leaves them out.</source>
        <translation>Yeni kayıtlar henüz kaydedilmedi: Kaydet onları tutar, İptal dışarıda bırakır.</translation>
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
        <translation>Yeni Kelime Listesi Oluştur</translation>
    </message>
    <message>
        <source>Select Word List</source>
        <translation>Kelime Listesi Seç</translation>
    </message>
    <message>
        <source>Restart Game</source>
        <translation>Oyunu Yeniden Başlat</translation>
    </message>
    <message>
        <source>Enable Hints</source>
        <translation>İpuçlarını Aç</translation>
    </message>
    <message>
        <source>When Shown</source>
        <translation>Ne Zaman Gösterilsin</translation>
    </message>
    <message>
        <source>Enable Keyboard</source>
        <translation>Klavyeyi Aç</translation>
    </message>
    <message>
        <source>Accented letters count as plain letters</source>
        <translation>Aksanlı harfler düz harf sayılır</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Tam Ekran</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Edit Word List</source>
        <translation>Kelime Listesini Düzenle</translation>
    </message>
    <message>
        <source>Transfer Words </source>
        <translation>Kelime Aktar </translation>
    </message>
    <message>
        <source>How To Play </source>
        <translation>Nasıl Oynanır </translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Yardım Konuları</translation>
    </message>
    <message>
        <source>Technical Support</source>
        <translation>Teknik Destek</translation>
    </message>
    <message>
        <source>About Tamblor Hangman</source>
        <translation>Tamblor Hangman Hakkında</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Oyun</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>İpuçları</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Dü&amp;zen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>This word list contains words longer than 20 characters. These words will not be used while playing Hangman.</source>
        <translation>Bu kelime listesinde 20 karakterden uzun kelimeler var. Bu kelimeler Adam Asmaca oynanırken kullanılmayacak.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Switch Application Language…</source>
        <translation>Uygulama Dilini Değiştir…</translation>
    </message>
</context>
<context>
    <name>OldListConverter</name>
    <message>
        <source>%1 holds %2 records, but a word list holds at most %3; it was not changed</source>
        <translation>%1 içinde %2 kayıt var, ama bir kelime listesi en fazla %3 kayıt tutar; değiştirilmedi</translation>
    </message>
    <message>
        <source>the backup copy could not be written (%1)</source>
        <translation>yedek kopya yazılamadı (%1)</translation>
    </message>
    <message>
        <source>%1 is a word list of the current format already; it was not changed</source>
        <translation>%1 zaten güncel biçimde bir kelime listesi; değiştirilmedi</translation>
    </message>
</context>
<context>
    <name>PlayersDialog</name>
    <message>
        <source>Players</source>
        <translation>Oyuncular</translation>
    </message>
    <message>
        <source>&amp;Children who play on this computer:</source>
        <translation>Bu bilgisayarda oynayan ço&amp;cuklar:</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Ekle…</translation>
    </message>
    <message>
        <source>&amp;Rename…</source>
        <translation>&amp;Yeniden Adlandır…</translation>
    </message>
    <message>
        <source>Re&amp;move…</source>
        <translation>&amp;Kaldır…</translation>
    </message>
    <message>
        <source>&amp;Play Now</source>
        <translation>Şimdi &amp;Oyna</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>The name of the child:</source>
        <translation>Çocuğun adı:</translation>
    </message>
    <message>
        <source>There is already a player named %1.</source>
        <translation>%1 adlı bir oyuncu zaten var.</translation>
    </message>
    <message>
        <source>The new name of %1:</source>
        <translation>%1 için yeni ad:</translation>
    </message>
    <message>
        <source>Remove %1 and every record of their games? This cannot be undone.</source>
        <translation>%1 ve oyunlarının bütün kayıtları kaldırılsın mı? Bu geri alınamaz.</translation>
    </message>
</context>
<context>
    <name>ProgramVersion</name>
    <message>
        <source>Version %1.%2.%3 for %4</source>
        <translation>%4 için sürüm %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>ProgressMenu</name>
    <message>
        <source>Players…</source>
        <translation>Oyuncular…</translation>
    </message>
    <message>
        <source>Progress Report…</source>
        <translation>İlerleme Raporu…</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Oyuncu</translation>
    </message>
</context>
<context>
    <name>ProgressReport</name>
    <message>
        <source>Progress Report</source>
        <translation>İlerleme Raporu</translation>
    </message>
    <message>
        <source>No games have been recorded yet.</source>
        <translation>Henüz hiç oyun kaydedilmedi.</translation>
    </message>
    <message>
        <source>The class: words most missed</source>
        <translation>Sınıf: en çok bilinemeyen kelimeler</translation>
    </message>
    <message>
        <source>No word has been missed.</source>
        <translation>Bilinemeyen kelime yok.</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Kelime</translation>
    </message>
    <message>
        <source>Times missed</source>
        <translation>Bilinemediği kez</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Çocuklar</translation>
    </message>
    <message>
        <source>Last missed</source>
        <translation>Son bilinemediği</translation>
    </message>
    <message>
        <source>Games played: %1, won: %2, lost: %3, given up: %4.</source>
        <translation>Oynanan oyun: %1, kazanılan: %2, kaybedilen: %3, vazgeçilen: %4.</translation>
    </message>
    <message>
        <source>Words missed most</source>
        <translation>En çok bilinemeyen kelimeler</translation>
    </message>
    <message>
        <source>Progress per list, week by week</source>
        <translation>Listeye göre ilerleme, hafta hafta</translation>
    </message>
    <message>
        <source>week of %1: %2 of %3 won (%4%)</source>
        <translation>%1 haftası: %3 oyundan %2 kazanıldı (%%4)</translation>
    </message>
    <message>
        <source>Computer,Child,List,Word,Result,Wrong guesses,Letters guessed,Played</source>
        <translation>Bilgisayar,Çocuk,Liste,Kelime,Sonuç,Yanlış tahminler,Tahmin edilen harfler,Oynanma</translation>
    </message>
    <message>
        <source>won</source>
        <translation>kazandı</translation>
    </message>
    <message>
        <source>lost</source>
        <translation>kaybetti</translation>
    </message>
    <message>
        <source>given up</source>
        <translation>vazgeçti</translation>
    </message>
</context>
<context>
    <name>ProgressReportWindow</name>
    <message>
        <source>Progress Report</source>
        <translation>İlerleme Raporu</translation>
    </message>
    <message>
        <source>Classroom Folder</source>
        <translation>Sınıf Klasörü</translation>
    </message>
    <message>
        <source>Classroom &amp;folder:</source>
        <translation>&amp;Sınıf klasörü:</translation>
    </message>
    <message>
        <source>Classroom folder</source>
        <translation>Sınıf klasörü</translation>
    </message>
    <message>
        <source>None: this computer only</source>
        <translation>Yok: yalnızca bu bilgisayar</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>S&amp;eç…</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapor</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Yazdır…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>P&amp;DF Olarak Kaydet…</translation>
    </message>
    <message>
        <source>Save as &amp;CSV…</source>
        <translation>&amp;CSV Olarak Kaydet…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>This computer&apos;s results could not be written into the classroom folder: %1</source>
        <translation>Bu bilgisayarın sonuçları sınıf klasörüne yazılamadı: %1</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDF Olarak Kaydet</translation>
    </message>
    <message>
        <source>PDF Documents (*.pdf)</source>
        <translation>PDF Belgeleri (*.pdf)</translation>
    </message>
    <message>
        <source>The report could not be saved as %1.</source>
        <translation>Rapor %1 olarak kaydedilemedi.</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>CSV Olarak Kaydet</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>CSV Dosyaları (*.csv)</translation>
    </message>
</context>
<context>
    <name>ProgressStore</name>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 bir dosya değil.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made.</source>
        <translation>%1 klasörü oluşturulamıyor.</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt is not installed.</source>
        <translation>Qt&apos;nin SQLite sürücüsü kurulu değil.</translation>
    </message>
    <message>
        <source>the database cannot be read.</source>
        <translation>veritabanı okunamıyor.</translation>
    </message>
    <message>
        <source>it was written by a newer version of the program.</source>
        <translation>programın daha yeni bir sürümü tarafından yazılmış.</translation>
    </message>
    <message>
        <source>The children&apos;s progress cannot be recorded: %1 The game goes on without recording it.</source>
        <translation>Çocukların ilerlemesi kaydedilemiyor: %1 Oyun, ilerlemeyi kaydetmeden devam ediyor.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Enter a name for the new file</source>
        <translation>Yeni dosya için bir ad girin</translation>
    </message>
    <message>
        <source>This copy of the program has no speech. Install the packages speech-dispatcher, speech-dispatcher-espeak-ng and qt6-speech-speechd-plugin.</source>
        <translation>Programın bu kopyasında konuşma yok. speech-dispatcher, speech-dispatcher-espeak-ng ve qt6-speech-speechd-plugin paketlerini kurun.</translation>
    </message>
    <message>
        <source>No voice for the language of this list (%1). Install espeak-ng&apos;s voices for speech-dispatcher: the package speech-dispatcher-espeak-ng.</source>
        <translation>Bu listenin dili (%1) için ses yok. speech-dispatcher için espeak-ng seslerini kurun: speech-dispatcher-espeak-ng paketi.</translation>
    </message>
    <message>
        <source>The speech service is not running or has no voices. Install the packages speech-dispatcher, speech-dispatcher-espeak-ng and qt6-speech-speechd-plugin, and check that the computer has a sound device.</source>
        <translation>Konuşma hizmeti çalışmıyor ya da hiç sesi yok. speech-dispatcher, speech-dispatcher-espeak-ng ve qt6-speech-speechd-plugin paketlerini kurun ve bilgisayarda bir ses aygıtı olduğunu denetleyin.</translation>
    </message>
</context>
<context>
    <name>ReadAloudControls</name>
    <message>
        <source>Read &amp;Aloud</source>
        <translation>&amp;Sesli Oku</translation>
    </message>
    <message>
        <source>Say It Again</source>
        <translation>Yeniden Söyle</translation>
    </message>
</context>
<context>
    <name>SayAgainButton</name>
    <message>
        <source>Say It Again</source>
        <translation>Yeniden Söyle</translation>
    </message>
</context>
<context>
    <name>SorryDialog</name>
    <message>
        <source>SORRY !</source>
        <translation>ÜZGÜNÜM !</translation>
    </message>
    <message>
        <source>WORD:</source>
        <extracomment>End screen: the word that was not guessed, in capitals like the heading.</extracomment>
        <translation>KELİME:</translation>
    </message>
    <message>
        <source>The word</source>
        <translation>Kelime</translation>
    </message>
    <message>
        <source>DEFINITION:</source>
        <extracomment>End screen: the clue of the word, in capitals like the heading.</extracomment>
        <translation>TANIM:</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Tanım</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>TileSet</name>
    <message>
        <source>Letters</source>
        <translation>Harfler</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Rakamlar</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The names of the groups of tiles on the board, such as &quot;Letters and digits&quot;.</extracomment>
        <translation>%1 ve %2</translation>
    </message>
    <message>
        <source>Latin letters</source>
        <translation>Latin harfleri</translation>
    </message>
    <message>
        <source>Greek letters</source>
        <translation>Yunan harfleri</translation>
    </message>
    <message>
        <source>Cyrillic letters</source>
        <translation>Kiril harfleri</translation>
    </message>
</context>
<context>
    <name>WelcomeDialog</name>
    <message>
        <source>Welcome to Tamblor Hangman</source>
        <translation>Tamblor Hangman&apos;e Hoş Geldiniz</translation>
    </message>
    <message>
        <source>Welcome to Tamblor Hangman. Before starting, you must open a word list. Select an option below.</source>
        <translation>Tamblor Hangman&apos;e hoş geldiniz. Başlamadan önce bir kelime listesi açmalısınız. Aşağıdan bir seçenek seçin.</translation>
    </message>
    <message>
        <source>Open the sample word list, %1</source>
        <extracomment>%1 is the file name of the sample list, &quot;WORDS.DAT&quot; or the language&apos;s own list</extracomment>
        <translation>Örnek kelime listesini (%1) aç</translation>
    </message>
    <message>
        <source>Select a word list to open</source>
        <translation>Açmak için bir kelime listesi seç</translation>
    </message>
    <message>
        <source>Create a new word list</source>
        <translation>Yeni bir kelime listesi oluştur</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>For a child who cannot read yet: Game &gt; Read Aloud says each letter, the word and what it means, in the language of the list.</source>
        <translation>Henüz okuyamayan bir çocuk için: Oyun &gt; Sesli Oku her harfi, kelimeyi ve anlamını listenin dilinde söyler.</translation>
    </message>
</context>
<context>
    <name>WhoIsPlayingDialog</name>
    <message>
        <source>Who is playing?</source>
        <translation>Kim oynuyor?</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Adlar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Oyna</translation>
    </message>
</context>
<context>
    <name>WordList</name>
    <message>
        <source>%1 could not be converted to a word list, and it was not changed: %2</source>
        <translation>%1 bir kelime listesine dönüştürülemedi ve değiştirilmedi: %2</translation>
    </message>
    <message>
        <source>This file does not appear to be in the current word list format. It might be from an older version of Tamblor Hangman or Lexiwend. The software will attempt to automatically update it. A backup copy will be saved as %1. If errors occur after this update, exit the program and restore your old file from %2</source>
        <translation>Bu dosya güncel kelime listesi biçiminde görünmüyor. Tamblor Hangman&apos;in ya da Lexiwend&apos;in eski bir sürümünden olabilir. Program onu otomatik olarak güncellemeye çalışacak. Yedek kopya %1 olarak kaydedilecek. Bu güncellemeden sonra hata olursa programdan çıkın ve eski dosyanızı şuradan geri yükleyin: %2</translation>
    </message>
    <message>
        <source>%1 holds bytes that are not UTF-8 text (the first on line %2, byte 0x%3). They show as the replacement character �, and saving the list keeps that character in their place.</source>
        <translation>%1, UTF-8 metni olmayan baytlar içeriyor (ilki satır %2, bayt 0x%3). Bunlar yerine koyma karakteri � olarak görünür ve liste kaydedilince bu karakter onların yerinde kalır.</translation>
    </message>
</context>
<context>
    <name>WordListBox</name>
    <message>
        <source>Word List</source>
        <extracomment>The list of the words of the file being edited.</extracomment>
        <translation>Kelime Listesi</translation>
    </message>
    <message>
        <source>Type the beginning of a word to find it in the list</source>
        <translation>Listede bulmak için bir kelimenin başını yazın</translation>
    </message>
</context>
<context>
    <name>WordListFormat</name>
    <message>
        <source>%1 is %2 bytes, too large for a word list: %3</source>
        <translation>%1 %2 bayt, bir kelime listesi için çok büyük: %3</translation>
    </message>
    <message>
        <source>%1 holds more bytes than a word list can: %2</source>
        <translation>%1 bir kelime listesinin tutabileceğinden fazla bayt içeriyor: %2</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 bir klasör, dosya değil</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is a device, a pipe or a socket); only regular files are read</source>
        <translation>%1 normal bir dosya değil (bir aygıt, boru ya da soket); yalnızca normal dosyalar okunur</translation>
    </message>
    <message>
        <source>%1: the folder does not exist</source>
        <translation>%1: klasör yok</translation>
    </message>
    <message>
        <source>%1 changed while it was opened</source>
        <translation>%1 açılırken değişti</translation>
    </message>
    <message>
        <source>%1 is a folder; nothing was written</source>
        <translation>%1 bir klasör; hiçbir şey yazılmadı</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is a device, a pipe or a socket); nothing was written</source>
        <translation>%1 normal bir dosya değil (bir aygıt, boru ya da soket); hiçbir şey yazılmadı</translation>
    </message>
    <message>
        <source>%1 is not a word list, nor a list of the old fixed-record format; it was not changed</source>
        <translation>%1 bir kelime listesi değil, eski sabit kayıtlı biçimde bir liste de değil; değiştirilmedi</translation>
    </message>
    <message>
        <source> and 1 other</source>
        <translation> ve 1 tane daha</translation>
    </message>
    <message>
        <source> and %1 others</source>
        <translation> ve %1 tane daha</translation>
    </message>
    <message>
        <source>%1 cannot be saved: the folder %2 does not exist</source>
        <translation>%1 kaydedilemiyor: %2 klasörü yok</translation>
    </message>
    <message>
        <source>%1 cannot be saved: no file can be written in the folder %2 (%3)</source>
        <translation>%1 kaydedilemiyor: %2 klasörüne hiçbir dosya yazılamıyor (%3)</translation>
    </message>
    <message>
        <source>A word list holds at most %1 entries; this one has %2. Delete some entries before saving.</source>
        <translation>Bir kelime listesi en fazla %1 kayıt tutar; bu listede %2 kayıt var. Kaydetmeden önce bazı kayıtları silin.</translation>
    </message>
    <message>
        <source>a word list file is at most %1 bytes</source>
        <translation>bir kelime listesi dosyası en fazla %1 bayttır</translation>
    </message>
    <message>
        <source>%1 is no word list: it holds a field longer than any text of a list (at most 32767 characters, %2 bytes); it was read no further</source>
        <translation>%1 bir kelime listesi değil: bir listenin herhangi bir metninden uzun bir alan içeriyor (en fazla 32767 karakter, %2 bayt); daha fazla okunmadı</translation>
    </message>
    <message>
        <source>word</source>
        <translation>kelime</translation>
    </message>
    <message>
        <source>definition</source>
        <translation>tanım</translation>
    </message>
    <message>
        <source>Entry %1 cannot be saved: its %2 takes %3 bytes, and a text of a word list takes at most %4 (32767 characters); nothing was written. Shorten it before saving.</source>
        <translation>%1. kayıt kaydedilemiyor: %2 alanı %3 bayt tutuyor, bir kelime listesinin metni ise en fazla %4 tutar (32767 karakter); hiçbir şey yazılmadı. Kaydetmeden önce kısaltın.</translation>
    </message>
    <message>
        <source>%1 cannot be saved: the list takes %2 bytes, and a word list file is at most %3 bytes (its characters take several bytes each); nothing was written. Delete some entries or shorten their texts.</source>
        <translation>%1 kaydedilemiyor: liste %2 bayt tutuyor, bir kelime listesi dosyası ise en fazla %3 bayttır (karakterlerinin her biri birkaç bayt tutar); hiçbir şey yazılmadı. Bazı kayıtları silin ya da metinlerini kısaltın.</translation>
    </message>
</context>
<context>
    <name>WordListFormat::ListStream</name>
    <message>
        <source>%1 is no word list: it holds more than %2 entries, the most a list holds; it was read no further</source>
        <translation>%1 bir kelime listesi değil: bir listenin tutabileceği en fazla sayı olan %2 kayıttan fazlasını içeriyor; daha fazla okunmadı</translation>
    </message>
</context>
<context>
    <name>WordListTool</name>
    <message>
        <source>%1, %2: %3 has more than %4 characters; the game never plays it</source>
        <translation>%1, %2: %3 %4 karakterden uzun; oyun onu hiç oynatmaz</translation>
    </message>
    <message>
        <source>%1, %2: %3 has no letter and no digit; no game can guess it</source>
        <translation>%1, %2: %3 içinde ne harf ne rakam var; hiçbir oyun onu tahmin edemez</translation>
    </message>
    <message>
        <source>%1, %2: %3 is the word of %4 again</source>
        <translation>%1, %2: %3 yine %4 kaydının kelimesi</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standart girdi</translation>
    </message>
    <message>
        <source>%1 exists; give --force to replace it</source>
        <translation>%1 var; değiştirmek için --force verin</translation>
    </message>
    <message>
        <source>bad separator %1: --separator takes tab, comma or semicolon</source>
        <translation>geçersiz ayırıcı %1: --separator tab, comma ya da semicolon alır</translation>
    </message>
    <message>
        <source>--separator tells how the columns of a table are separated; %1 is a KVTML document</source>
        <translation>--separator bir tablonun sütunlarının nasıl ayrıldığını belirtir; %1 bir KVTML belgesi</translation>
    </message>
    <message>
        <source>--translation chooses a translation of a KVTML document; %1 is a text</source>
        <translation>--translation bir KVTML belgesinin bir çevirisini seçer; %1 bir metin</translation>
    </message>
    <message>
        <source>nothing was written to %1</source>
        <translation>%1 dosyasına hiçbir şey yazılmadı</translation>
    </message>
    <message>
        <source>%1 gives no words%2; nothing was written</source>
        <translation>%1%2 hiç kelime vermiyor; hiçbir şey yazılmadı</translation>
    </message>
    <message>
        <source>This word list does not contain any words. It will not be saved.</source>
        <translation>Bu kelime listesinde hiç kelime yok. Kaydedilmeyecek.</translation>
    </message>
    <message>
        <source>%1 holds %2 words, but a word list holds at most %3; nothing was written</source>
        <translation>%1 içinde %2 kelime var, ama bir kelime listesi en fazla %3 kelime tutar; hiçbir şey yazılmadı</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 yazılamıyor: %2</translation>
    </message>
    <message>
        <source>%1: %2 written</source>
        <translation>%1: %2 yazıldı</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 kayıt</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 kayıt</translation>
    </message>
    <message>
        <source>replace LIST.DAT if it exists</source>
        <translation>LIST.DAT varsa onu değiştir</translation>
    </message>
    <message>
        <source>what separates the columns of a table</source>
        <translation>bir tablonun sütunlarını ayıran karakter</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>the KVTML translation to import</source>
        <translation>içe aktarılacak KVTML çevirisi</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>0 (not a number)</source>
        <translation>0 (sayı değil)</translation>
    </message>
    <message>
        <source>Longest word length: %1</source>
        <translation>En uzun kelime uzunluğu: %1</translation>
    </message>
    <message>
        <source>Longest definition length: %1</source>
        <translation>En uzun tanım uzunluğu: %1</translation>
    </message>
    <message>
        <source>Entry count: %1</source>
        <translation>Kayıt sayısı: %1</translation>
    </message>
    <message>
        <source>Pairs in the file: %1</source>
        <translation>Dosyadaki çiftler: %1</translation>
    </message>
    <message>
        <source>(not a number)</source>
        <translation>(sayı değil)</translation>
    </message>
    <message>
        <source>%1: current word list format</source>
        <translation>%1: güncel kelime listesi biçimi</translation>
    </message>
    <message>
        <source>header: longest word %1, longest definition %2, entry count %3; %4 in the file</source>
        <translation>başlık: en uzun kelime %1, en uzun tanım %2, kayıt sayısı %3; dosyada %4</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>1 çift</translation>
    </message>
    <message>
        <source>%1 pairs</source>
        <translation>%1 çift</translation>
    </message>
    <message>
        <source>problem: </source>
        <translation>sorun: </translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>Hiç sorun bulunmadı.</translation>
    </message>
    <message>
        <source>1 problem found.</source>
        <translation>1 sorun bulundu.</translation>
    </message>
    <message>
        <source>%1 problems found.</source>
        <translation>%1 sorun bulundu.</translation>
    </message>
    <message>
        <source>entry %1: a character that KVTML cannot hold (a control character) was left out of its word or definition</source>
        <translation>%1. kayıt: KVTML&apos;nin tutamayacağı bir karakter (bir denetim karakteri) kelimesinden ya da tanımından çıkarıldı</translation>
    </message>
    <message>
        <source>entry %1: a tab in its word or definition was written as a space</source>
        <translation>%1. kayıt: kelimesindeki ya da tanımındaki bir sekme boşluk olarak yazıldı</translation>
    </message>
    <message>
        <source>%1 is already Windows-1252 text; nothing was changed.</source>
        <translation>%1 zaten Windows-1252 metni; hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>%1 holds characters that Windows-1252 cannot: %2; nothing was changed</source>
        <translation>%1, Windows-1252&apos;nin tutamayacağı karakterler içeriyor: %2; hiçbir şey değiştirilmedi</translation>
    </message>
    <message>
        <source>Converted %1 to Windows-1252 text</source>
        <translation>%1 Windows-1252 metnine dönüştürüldü</translation>
    </message>
    <message>
        <source>convert rewrites a file in place; it does not read standard input</source>
        <translation>convert bir dosyayı yerinde yeniden yazar; standart girdiyi okumaz</translation>
    </message>
    <message>
        <source>%1 is already in the current format; nothing was changed.</source>
        <translation>%1 zaten güncel biçimde; hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>converting %1 failed, and it was not changed: %2</source>
        <translation>%1 dönüştürülemedi ve değiştirilmedi: %2</translation>
    </message>
    <message>
        <source>Converted %1 to the current format; the old file is kept in %2</source>
        <translation>%1 güncel biçime dönüştürüldü; eski dosya %2 olarak saklandı</translation>
    </message>
    <message>
        <source>print the header numbers and every entry as read</source>
        <translation>başlık sayılarını ve her kaydı okunduğu gibi yazdır</translation>
    </message>
    <message>
        <source>print JSON</source>
        <translation>JSON yazdır</translation>
    </message>
    <message>
        <source>report problems a game meets: header numbers, too few words,
long words, words with nothing to guess (no letter, no digit),
texts longer than a list holds, duplicates, text that is not
Windows-1252</source>
        <translation>bir oyunun karşılaşacağı sorunları bildirir: başlık sayıları,
çok az kelime, uzun kelimeler, tahmin edilecek bir şey içermeyen
kelimeler (harf yok, rakam yok), bir listenin tutabileceğinden
uzun metinler, tekrarlar, Windows-1252 olmayan metin</translation>
    </message>
    <message>
        <source>print the list as UTF-8 lines &quot;word&lt;TAB&gt;definition&quot;; a tab
inside a word or definition is written as a space (with a
warning), since it would split the line on import. --kvtml
prints a KVTML 2 document instead: one translation, the
definitions as comments; a control character, which XML cannot
hold, is left out (with a warning)</source>
        <translation>listeyi &quot;kelime&lt;TAB&gt;tanım&quot; biçiminde UTF-8 satırlar olarak yazdırır;
bir kelimenin ya da tanımın içindeki sekme boşluk olarak yazılır
(bir uyarıyla), çünkü içe aktarırken satırı bölerdi. --kvtml ise
bir KVTML 2 belgesi yazdırır: tek bir çeviri, tanımlar yorum
olarak; XML&apos;in tutamayacağı bir denetim karakteri çıkarılır (bir
uyarıyla)</translation>
    </message>
    <message>
        <source>print KVTML</source>
        <translation>KVTML yazdır</translation>
    </message>
    <message>
        <source>convert a list of the old fixed-record format in place, as the
game does, keeping the old file as the backup named below; a
file that is not an old list is refused and not changed.
--windows-1252 rewrites a list saved as UTF-8 in Windows-1252,
for older copies of the program, when that holds all its
characters (else it names those it cannot and changes nothing)</source>
        <translation>eski sabit kayıtlı biçimdeki bir listeyi oyunun yaptığı gibi yerinde
dönüştürür ve eski dosyayı aşağıda adı verilen yedek olarak saklar;
eski bir liste olmayan dosya reddedilir ve değiştirilmez.
--windows-1252, UTF-8 olarak kaydedilmiş bir listeyi programın eski
kopyaları için Windows-1252 olarak yeniden yazar; bunu, Windows-1252
listenin bütün karakterlerini tutabildiğinde yapar (yoksa
tutamadıklarını söyler ve hiçbir şeyi değiştirmez)</translation>
    </message>
    <message>
        <source>rewrite a UTF-8 list in Windows-1252</source>
        <translation>bir UTF-8 listeyi Windows-1252 olarak yeniden yaz</translation>
    </message>
    <message>
        <source>Usage: hangman-wordlist COMMAND [OPTIONS] ARGUMENTS

Reads, checks and writes Tamblor Hangman word lists (.DAT files). A FILE to read may be
&quot;-&quot; for standard input; only regular files are read by name.

Commands:
</source>
        <translation>Kullanım: hangman-wordlist COMMAND [OPTIONS] ARGUMENTS

Tamblor Hangman kelime listelerini (.DAT dosyaları) okur, denetler ve yazar. Okunacak
FILE standart girdi için &quot;-&quot; olabilir; adıyla yalnızca normal dosyalar okunur.

Komutlar:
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
        <translation>  --help                      bu yardımı yazdır
  --version                   programın sürümünü yazdır

show, export ve check hiçbir dosyayı değiştirmez. Bir dönüştürme eski dosyayı
%1
olarak saklar, oyunun da sakladığı yere; her dönüştürme bir öncekinin
kopyasının yerine geçer.

Çıkış durumu:
  0  başarılı (check: hiç sorun bulunmadı)
  1  check sorun buldu
  2  hata: geçersiz argümanlar, okunamayan ya da yazılamayan bir dosya veya
     kelime listesi olmayan bir dosya
  3  dosya eski sabit kayıtlı biçimde ve değiştirilmedi
</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>uyarı: %1</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>not: %1</translation>
    </message>
    <message>
        <source>&quot;%1…&quot; (%2 characters)</source>
        <translation>&quot;%1…&quot; (%2 karakter)</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot; (see hangman-wordlist --help)</source>
        <translation>bilinmeyen komut &quot;%1&quot; (bkz. hangman-wordlist --help)</translation>
    </message>
    <message>
        <source>unknown option %1 for %2 (see hangman-wordlist --help)</source>
        <translation>%2 için bilinmeyen seçenek %1 (bkz. hangman-wordlist --help)</translation>
    </message>
    <message>
        <source>usage: hangman-wordlist %1</source>
        <translation>kullanım: hangman-wordlist %1</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: böyle bir dosya yok</translation>
    </message>
    <message>
        <source>%1 is of the old fixed-record format and was not changed; &apos;hangman-wordlist convert&apos; converts it</source>
        <translation>%1 eski sabit kayıtlı biçimde ve değiştirilmedi; &apos;hangman-wordlist convert&apos; onu dönüştürür</translation>
    </message>
    <message>
        <source>%1 is a symbolic link to a file that does not exist; nothing was written</source>
        <translation>%1 var olmayan bir dosyaya sembolik bağlantı; hiçbir şey yazılmadı</translation>
    </message>
    <message>
        <source>unknown encoding %1: --encoding takes one of %2</source>
        <translation>bilinmeyen kodlama %1: --encoding şunlardan birini alır: %2</translation>
    </message>
    <message>
        <source>--encoding tells how a table is encoded; %1 is a KVTML document, which says so itself</source>
        <translation>--encoding bir tablonun nasıl kodlandığını belirtir; %1 bunu kendisi söyleyen bir KVTML belgesi</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text; if it was saved in a legacy code page, name it with --encoding, as in --encoding %2</source>
        <translation>%1 UTF-8 metni değil; eski bir kod sayfasında kaydedildiyse onu --encoding ile belirtin, örneğin --encoding %2</translation>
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
        <translation>LIST.DAT dosyasını FILE dosyasından, FILE sırasıyla yazar: bir
kelime ve tanım tablosu (hesap tablosu programlarının kaydettiği
gibi sekmeyle ayrılmış metin ya da CSV; UTF-8, bayt sırası işaretli
UTF-16 ya da --encoding ile belirtilen eski kod sayfasında:
windows-1250 ile 1258, ISO-8859-1 ile 15 arası; sütun adlarından
oluşan ilk satır dışarıda bırakılır) ya da kayıtları tek bir
çevirinin metnini kelime, yorumunu tanım olarak veren bir KVTML
belgesi (sürüm 2 ya da 1). Sütunlar içerikten anlaşılır;
--separator tab, comma ya da semicolon onları belirtir.
--translation ID bir KVTML çevirisi seçer (varsayılan: dosyadaki
ilki). Etkin değil olarak işaretli kayıtlar ve metinsiz kayıtlar
dışarıda bırakılır. Her alfabedeki metin korunur: Windows-1252&apos;nin
tutamadığı bir liste UTF-8 olarak yazılır. Var olan bir LIST.DAT
yalnızca --force ile değiştirilir; hiçbir dosyaya götürmeyen bir
sembolik bağlantı asla. Tekrarlanan kelimeler, oyunun hiç
oynatmadığı kelimeler ve bir listenin kesme işareti olarak tuttuğu
çift tırnaklar için uyarır</translation>
    </message>
    <message>
        <source>the legacy code page of a table</source>
        <translation>bir tablonun eski kod sayfası</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>%1, %2 (set for the list)</source>
        <translation>%1, %2 (liste için ayarlandı)</translation>
    </message>
    <message>
        <source>%1, %2 (told by its letters)</source>
        <translation>%1, %2 (harflerinden anlaşıldı)</translation>
    </message>
    <message>
        <source>%1, %2 (the desktop&apos;s)</source>
        <translation>%1, %2 (masaüstününki)</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Dil: %1</translation>
    </message>
</context>
<context>
    <name>WordPanel</name>
    <message>
        <source>Word</source>
        <extracomment>The word on the board being guessed, letter by letter.</extracomment>
        <translation>Kelime</translation>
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
