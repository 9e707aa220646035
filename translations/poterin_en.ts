<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>answer row</name>
    <message>
        <location filename="../game/game.h" line="+64"/>
        <source>＝</source>
        <extracomment>Between the problem and the quotient; 40 pixels to the quotient.</extracomment>
        <translation>=</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>あまり</source>
        <extracomment>Between the quotient and the remainder, as in &quot;19 ÷ 5 = 3 r 4&quot;; 80 pixels to the remainder.</extracomment>
        <translation>r</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <location filename="../game/form.cpp" line="+11"/>
        <source>ぽてりん Ver0.00β&#x3000;2010.05.22 ぽてりん工房</source>
        <translation>Poterin Ver0.00β 2010.05.22 Poterin Studio</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>おとを けす・だす（M）</source>
        <translation>Sound off and on (M)</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>あまり</source>
        <extracomment>The remainder choice&apos;s heading; 8 letters reach the window&apos;s edge.</extracomment>
        <translation>Leftover</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>なし</source>
        <extracomment>The remainder choice&apos;s first answer, &quot;without&quot;; 5 letters fit.</extracomment>
        <translation>no</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>あり</source>
        <extracomment>The remainder choice&apos;s second answer, &quot;with&quot;; 5 letters fit.</extracomment>
        <translation>yes</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>式あり</source>
        <extracomment>On the button faces that show and hide the equation row: 8 letters at the most, or 10 drawn smaller.</extracomment>
        <translation>Show sum</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>式なし</source>
        <extracomment>The same, on the face that hides the row.</extracomment>
        <translation>Hide sum</translation>
    </message>
</context>
</TS>
