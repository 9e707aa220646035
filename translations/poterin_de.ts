<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="ja">
<context>
    <name>Accessibility</name>
    <message>
        <location filename="../game/screen_reader.h" line="+59"/>
        <source>かんたん</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ふつう</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>むずかしい</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>りんご</source>
        <translation>Apfel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ドーナツ</source>
        <translation>Donut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>パフェ</source>
        <translation>Eisbecher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>エクレア</source>
        <translation>Eclair</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>かき</source>
        <translation>Kaki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>おにぎり</source>
        <translation>Reisbällchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>サンドイッチ</source>
        <translation>Sandwich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>いちご</source>
        <translation>Erdbeere</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>さらに のせる</source>
        <translation>Auf den Teller legen</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>こたえ: %1</source>
        <translation>Antwort: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1。たしかめ: %2</source>
        <translation>%1. Probe: %2</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>おとを けす</source>
        <translation>Ton aus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>さら %1: %2 / %3（%4）</source>
        <translation>Teller %1: %2 / %3 (%4)</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>さら %1: %2 / %3</source>
        <translation>Teller %1: %2 / %3</translation>
    </message>
</context>
<context>
    <name>GrownUpsPage</name>
    <message>
        <location filename="../window/grown_ups_page.cpp" line="+265"/>
        <location filename="../window/tests/grown_ups_test.cpp" line="+346"/>
        <source>言語は次に起動したときから変わります。</source>
        <translation>Die Sprache wechselt beim nächsten Start des Spiels.</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <location filename="../game/form.cpp" line="+14"/>
        <source>ぽてりん Ver0.00β&#x3000;2010.05.22 ぽてりん工房</source>
        <translation>Poterin Ver0.00β 2010.05.22 Poterin-Werkstatt</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>おとを けす・だす（M）</source>
        <translation>Ton an oder aus (M)</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>あまり</source>
        <extracomment>The remainder choice&apos;s heading; 8 letters reach the window&apos;s edge.</extracomment>
        <translatorcomment>The row writes &quot;19 : 5 = 3 Rest 4&quot; and the check &quot;5 · 3 + 4 = 19&quot;: German primary schools write &quot;:&quot; for division, &quot;Rest&quot; for the remainder and the dot for multiplication.</translatorcomment>
        <translation>Rest</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>なし</source>
        <extracomment>The remainder choice&apos;s first answer, &quot;without&quot;; 5 letters fit.</extracomment>
        <translation>nein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>あり</source>
        <extracomment>The remainder choice&apos;s second answer, &quot;with&quot;; 5 letters fit.</extracomment>
        <translation>ja</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>式あり</source>
        <extracomment>On the button faces that show and hide the equation row: 8 letters at the most, or 10 drawn smaller.</extracomment>
        <translatorcomment>&quot;Zahlen an&quot; (the numbers on): &quot;Rechnung zeigen&quot; is too long for the 10 letters of the face.</translatorcomment>
        <translation>Zahlen an</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>式なし</source>
        <extracomment>The same, on the face that hides the row.</extracomment>
        <translatorcomment>See &quot;Zahlen an&quot;.</translatorcomment>
        <translation>Zahlen aus</translation>
    </message>
    <message>
        <location filename="../game/settings.cpp" line="+413"/>
        <source>そのような設定はありません</source>
        <translation>diese Einstellung gibt es nicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>値がありません</source>
        <translation>kein Wert angegeben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>長すぎます</source>
        <translation>zu lang</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>書き方が違います</source>
        <translation>nicht so geschrieben, wie die Einstellung es verlangt</translation>
    </message>
    <message>
        <location filename="../game/record.cpp" line="+737"/>
        <source>ファイルが大きすぎます（50 MB まで）</source>
        <translation>die Datei ist zu groß (höchstens 50 MB)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ファイルが空です</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ぽてりんの記録のファイルではありません</source>
        <translation>das ist keine Poterin-Aufzeichnung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ファイルが途中で切れています</source>
        <translation>die Datei endet zu früh</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>JSON の書き方が違います</source>
        <translation>kein gültiges JSON</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>新しい版のぽてりんで書かれたファイルです</source>
        <translation>die Datei stammt von einer neueren Poterin-Version</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>項目がありません</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>知らない項目です</source>
        <translation>ein Feld, das Poterin nicht kennt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>同じ項目が2回あります</source>
        <translation>doppelt angegeben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>値の種類が違います</source>
        <translation>falsche Art von Wert</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../game/settings.cpp" line="+2"/>
        <source>範囲の外です</source>
        <translation>außerhalb des Bereichs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>商とあまりが割り算に合いません</source>
        <translation>Ergebnis und Rest passen nicht zur Aufgabe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>同じものが2回あります</source>
        <translation>kommt doppelt vor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>子どもの一覧にない名前です</source>
        <translation>ein Kind, das nicht in der Liste steht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>子どもが30人を超えます</source>
        <translation>mehr als 30 Kinder</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 問目</source>
        <extracomment>Where a fault is in a record file: the problem&apos;s number, from 1.</extracomment>
        <translation>Aufgabe %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 人目の子ども</source>
        <extracomment>Where a fault is in a record file: the child&apos;s number in its list, from 1.</extracomment>
        <translation>Kind %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 行目</source>
        <extracomment>Where a fault is in a file that cannot be read as JSON: its line, from 1.</extracomment>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <location filename="../game/settings.cpp" line="+2"/>
        <source>この組み合わせでは問題が作れません</source>
        <translation>mit diesen Einstellungen gibt es keine Aufgabe</translation>
    </message>
    <message>
        <location filename="../game/settings.h" line="+166"/>
        <source>おうちの方・先生へ</source>
        <extracomment>The grown-up&apos;s page&apos;s title: for parents and teachers.</extracomment>
        <translation>Für Eltern und Lehrkräfte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>設定はこの端末の中だけに保存され、どこにも送信されません。</source>
        <extracomment>One sentence under the title: the settings stay on this computer or tablet.</extracomment>
        <translation>Die Einstellungen bleiben nur auf diesem Gerät; nichts wird verschickt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>おうちの方・先生へ（3秒押し続けると開きます）</source>
        <extracomment>The version line&apos;s name for a screen reader: what holding it does.</extracomment>
        <translation>Für Eltern und Lehrkräfte (3 Sekunden gedrückt halten zum Öffnen)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>閉じる</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>出題する割る数</source>
        <extracomment>Heading of the check boxes of the divisors a problem may have.</extracomment>
        <translation>Teilen durch</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>商の範囲</source>
        <extracomment>Heading of the range of quotients, &quot;from … to …&quot;.</extracomment>
        <translation>Ergebnisse (Quotienten)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>から</source>
        <translation>von</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>まで</source>
        <translation>bis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>あまりのある問題</source>
        <translation>Aufgaben mit Rest</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>子どもが選ぶ</source>
        <translation>Das Kind wählt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>いつも出す</source>
        <translation>Immer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>出さない</source>
        <translation>Nie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>子どもが果物の絵を変えられる</source>
        <translation>Das Kind darf das Obstbild ändern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>子どもが式を出したり消したりできる</source>
        <translation>Das Kind darf die Rechnung zeigen und verstecken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>式を問題の始めから出す</source>
        <translation>Die Rechnung ab Beginn jeder Aufgabe zeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>言語</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>この端末の言語</source>
        <translation>Die Sprache dieses Geräts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>子どもが設定を変えられないようにする</source>
        <translation>Sperren: Das Kind kann diese Einstellungen nicht ändern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>変更は次の問題から使われます。</source>
        <translation>Änderungen gelten ab der nächsten Aufgabe.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>クラス用のリンク</source>
        <extracomment>Over the class link and its QR code, in the browser.</extracomment>
        <translation>Link für die Klasse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>コピー</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>コピーしました</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>この設定は端末の管理者が決めています。</source>
        <extracomment>Beside a setting that the computer&apos;s administrator fixed for every user.</extracomment>
        <translation>Vom Administrator dieses Geräts festgelegt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>使われなかった設定:</source>
        <extracomment>Before the list of values that were not taken, each with its reason.</extracomment>
        <translation>Nicht verwendete Einstellungen:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>スイッチで遊ぶ</source>
        <extracomment>Heading of how a child with one or two switches moves the ring.</extracomment>
        <translation>Mit Schaltern spielen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>使わない</source>
        <translation>Aus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>スイッチ1つ（自動で進む）</source>
        <extracomment>One switch: the ring moves by itself, the switch chooses.</extracomment>
        <translation>Ein Schalter (der Ring läuft von selbst)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>スイッチ2つ（スペースで進む）</source>
        <extracomment>Two switches: Space moves the ring, Enter chooses.</extracomment>
        <translation>Zwei Schalter (Leertaste bewegt den Ring)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>自動で進む間隔</source>
        <extracomment>Heading of how often the ring moves by itself.</extracomment>
        <translation>Der Ring läuft alle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1秒</source>
        <translation>1 Sekunde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2秒</source>
        <translation>2 Sekunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3秒</source>
        <translation>3 Sekunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4秒</source>
        <translation>4 Sekunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5秒</source>
        <translation>5 Sekunden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>画面の動き</source>
        <extracomment>Heading of how much moves on the screen.</extracomment>
        <translation>Bewegung auf dem Bildschirm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>通常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>少なくする</source>
        <extracomment>Less motion: a calm glow instead of flying stars, nothing glides.</extracomment>
        <translation>Weniger</translation>
    </message>
    <message>
        <location filename="../game/form.h" line="+145"/>
        <source>よこに してね</source>
        <extracomment>Under a picture of a phone turning on its side, on a phone held upright.</extracomment>
        <translation>Dreh dein Handy quer</translation>
    </message>
    <message>
        <location filename="../game/record.h" line="+103"/>
        <source>みんな</source>
        <extracomment>The child chosen when no child has picked a picture: the whole class or family.</extracomment>
        <translation>Alle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>解いた問題ごとに、日時・子どもの名前・問題と答え・かかった秒数・置き間違いの回数・操作の種類だけをこの端末に記録します。どこにも送信されず、この画面で消せます。</source>
        <extracomment>One sentence on the grown-up&apos;s page: what the record keeps and that it stays here.</extracomment>
        <translation>Für jede gelöste Aufgabe werden nur die Zeit, der Name des Kindes, die Aufgabe und ihr Ergebnis, die benötigten Sekunden, die Fehlversuche und die Art der Bedienung auf diesem Gerät gespeichert; nichts wird irgendwohin gesendet, und auf dieser Seite lässt es sich löschen.</translation>
    </message>
</context>
<context>
    <name>game::record_words</name>
    <message>
        <location filename="../game/record_view.h" line="+89"/>
        <source>記録</source>
        <extracomment>Heading of the record&apos;s part of the grown-up&apos;s page.</extracomment>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>子ども</source>
        <extracomment>Heading of the list of children who play on this device.</extracomment>
        <translation>Kinder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>子どもを追加</source>
        <translation>Kind hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>絵</source>
        <translation>Bild</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>子どもは30人までです。</source>
        <extracomment>Refused: the device keeps at most 30 children.</extracomment>
        <translation>Höchstens 30 Kinder.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>その名前は使えません。</source>
        <extracomment>Refused: that name is taken, or empty.</extracomment>
        <translation>Dieser Name kann nicht verwendet werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>今日</source>
        <translation>Heute</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>すべて</source>
        <translation>Alle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>まだ記録はありません。</source>
        <translation>Noch nichts aufgezeichnet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>もっと見る</source>
        <extracomment>Under the table when it shows only the newest rows.</extracomment>
        <translation>Mehr zeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>割る数ごとの問題数と、答えまでの時間（中央値）</source>
        <extracomment>The chart&apos;s title.</extracomment>
        <translation>Aufgaben und Zeit bis zur Antwort (Median) je Teiler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>問題数</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>秒（中央値）</source>
        <translation>Sekunden (Median)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>日時</source>
        <extracomment>Column headings of the table.</extracomment>
        <translation>Zeitpunkt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>問題</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>時間</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>置き直し</source>
        <extracomment>How many fruit were let go where they stayed on no plate.</extracomment>
        <translation>Fehlversuche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>置き方</source>
        <extracomment>How the last fruit was placed.</extracomment>
        <translation>Bedienung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>難しさ</source>
        <translation>Schwierigkeit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 秒</source>
        <extracomment>Seconds in the table: &quot;12.3 秒&quot;.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>マウス</source>
        <translation>Maus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>タッチ</source>
        <translation>Touch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>キー</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>スイッチ</source>
        <translation>Schalter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>スクリーンリーダー</source>
        <translation>Screenreader</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>かんたん</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ふつう</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>むずかしい</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSVで書き出す</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JSONで書き出す</source>
        <translation>Als JSON exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JSONを読み込む</source>
        <translation>JSON importieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1問を追加しました（%2問はすでにありました）。</source>
        <extracomment>After an import: how many problems were added and how many the record held already.</extracomment>
        <translation>%1 Aufgaben hinzugefügt (%2 waren schon da).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>読み込めませんでした:</source>
        <extracomment>Before the first fault of a file that was refused.</extracomment>
        <translation>Nicht importiert:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>この子の記録を消す</source>
        <translation>Aufzeichnung dieses Kindes löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>すべての記録を消す</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 の記録と名前を消します。元に戻せません。消しますか？</source>
        <extracomment>Asked before a child&apos;s record goes: %1 is the child&apos;s name.</extracomment>
        <translation>Aufzeichnung und Namen von %1 löschen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>この端末のすべての記録と子どもを消します。元に戻せません。消しますか？</source>
        <translation>Alle Aufzeichnungen und Kinder auf diesem Gerät löschen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>消す</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>やめる</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>だれが あそぶ？</source>
        <extracomment>The chooser&apos;s name for a screen reader, and its title, as the child reads it.</extracomment>
        <translation>Wer spielt?</translation>
    </message>
</context>
</TS>
