<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Fixture</name>
    <message>
        <source>Complete</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Not translated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gone</source>
        <translation type="vanished">Nie ma</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Transfer Words </source>
        <translation>Przenieś słowa</translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <translation>
            <numerusform>%n więcej</numerusform>
            <numerusform>%n więcej</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n words</source>
        <translation>
            <numerusform>jedno słowo</numerusform>
            <numerusform>%n słowa</numerusform>
            <numerusform>%n słów</numerusform>
        </translation>
    </message>
    <message>
        <source>Salt &amp;&amp; pepper</source>
        <translation>Sól &amp;&amp; pieprz</translation>
    </message>
</context>
</TS>
