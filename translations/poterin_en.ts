<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Accessibility</name>
    <message>
        <location filename="../window/accessibility.cpp" line="+38"/>
        <source>かんたん</source>
        <translation>Easy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ふつう</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>むずかしい</source>
        <translation>Hard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>りんご</source>
        <translation>apple</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ドーナツ</source>
        <translation>doughnut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>パフェ</source>
        <translation>parfait</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>エクレア</source>
        <translation>éclair</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>かき</source>
        <translation>persimmon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>おにぎり</source>
        <translation>rice ball</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>サンドイッチ</source>
        <translation>sandwich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>いちご</source>
        <translation>strawberry</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>さらに のせる</source>
        <translation>Put on the plate</translation>
    </message>
    <message>
        <location line="+205"/>
        <source>こたえ: %1</source>
        <translation>Answer: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>おとを けす</source>
        <translation>Sound off</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>さら %1: %2 / %3</source>
        <translation>Plate %1: %2 / %3</translation>
    </message>
</context>
<context>
    <name>answer row</name>
    <message>
        <location filename="../game/answer_row.h" line="+15"/>
        <source>＝</source>
        <extracomment>Between the problem and the quotient; a word wider than about 25 pixels pushes the quotient right.</extracomment>
        <translation>=</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>あまり</source>
        <extracomment>Between the quotient and the remainder, as in &quot;19 ÷ 5 = 3 r 4&quot;; it stands with the equals sign&apos;s gaps either side, and the remainder moves to follow it.</extracomment>
        <translation>r</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <location filename="../game/form.cpp" line="+12"/>
        <source>ぽてりん Ver0.00β&#x3000;2010.05.22 ぽてりん工房</source>
        <translation>Poterin Ver0.00β 2010.05.22 Poterin Studio</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>おとを けす・だす（M）</source>
        <translation>Sound off and on (M)</translation>
    </message>
    <message>
        <location line="+78"/>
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
