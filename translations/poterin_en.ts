<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Accessibility</name>
    <message>
        <location filename="../game/screen_reader.h" line="+59"/>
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
        <location line="-19"/>
        <source>さらに のせる</source>
        <translation>Put on the plate</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>こたえ: %1</source>
        <translation>Answer: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1。たしかめ: %2</source>
        <translation>%1. Check: %2</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>おとを けす</source>
        <translation>Sound off</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>さら %1: %2 / %3（%4）</source>
        <translation>Plate %1: %2 / %3 (%4)</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>さら %1: %2 / %3</source>
        <translation>Plate %1: %2 / %3</translation>
    </message>
</context>
<context>
    <name>GrownUpsPage</name>
    <message>
        <location filename="../window/grown_ups_page.cpp" line="+265"/>
        <location filename="../window/tests/grown_ups_test.cpp" line="+346"/>
        <source>言語は次に起動したときから変わります。</source>
        <translation>The language changes the next time the game starts.</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <location filename="../game/form.cpp" line="+14"/>
        <source>ぽてりん Ver0.00β&#x3000;2010.05.22 ぽてりん工房</source>
        <translation>Poterin Ver0.00β 2010.05.22 Poterin Studio</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>おとを けす・だす（M）</source>
        <translation>Sound off and on (M)</translation>
    </message>
    <message>
        <location line="+96"/>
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
        <location line="+34"/>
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
    <message>
        <location filename="../game/settings.cpp" line="+413"/>
        <source>そのような設定はありません</source>
        <translation>no such setting</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>値がありません</source>
        <translation>no value given</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>長すぎます</source>
        <translation>too long</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>書き方が違います</source>
        <translation>not written as the setting is</translation>
    </message>
    <message>
        <location filename="../game/record.cpp" line="+737"/>
        <source>ファイルが大きすぎます（50 MB まで）</source>
        <translation>the file is too large (50 MB at most)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ファイルが空です</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ぽてりんの記録のファイルではありません</source>
        <translation>this is not a Poterin record file</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ファイルが途中で切れています</source>
        <translation>the file ends too early</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>JSON の書き方が違います</source>
        <translation>not written as JSON is</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>新しい版のぽてりんで書かれたファイルです</source>
        <translation>the file was written by a newer Poterin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>項目がありません</source>
        <translation>missing</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>知らない項目です</source>
        <translation>not a field Poterin knows</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>同じ項目が2回あります</source>
        <translation>given twice</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>値の種類が違います</source>
        <translation>the wrong kind of value</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../game/settings.cpp" line="+2"/>
        <source>範囲の外です</source>
        <translation>out of range</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>商とあまりが割り算に合いません</source>
        <translation>the quotient and remainder do not fit the division</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>同じものが2回あります</source>
        <translation>appears twice</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>子どもの一覧にない名前です</source>
        <translation>a child not in the list of children</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>子どもが30人を超えます</source>
        <translation>more than 30 children</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 問目</source>
        <extracomment>Where a fault is in a record file: the problem&apos;s number, from 1.</extracomment>
        <translation>problem %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 人目の子ども</source>
        <extracomment>Where a fault is in a record file: the child&apos;s number in its list, from 1.</extracomment>
        <translation>child %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 行目</source>
        <extracomment>Where a fault is in a file that cannot be read as JSON: its line, from 1.</extracomment>
        <translation>line %1</translation>
    </message>
    <message>
        <location filename="../game/settings.cpp" line="+2"/>
        <source>この組み合わせでは問題が作れません</source>
        <translation>no problem can be made with these settings</translation>
    </message>
    <message>
        <location filename="../game/settings.h" line="+166"/>
        <source>おうちの方・先生へ</source>
        <extracomment>The grown-up&apos;s page&apos;s title: for parents and teachers.</extracomment>
        <translation>For parents and teachers</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>設定はこの端末の中だけに保存され、どこにも送信されません。</source>
        <extracomment>One sentence under the title: the settings stay on this computer or tablet.</extracomment>
        <translation>These settings are kept on this device only; nothing is sent anywhere.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>おうちの方・先生へ（3秒押し続けると開きます）</source>
        <extracomment>The version line&apos;s name for a screen reader: what holding it does.</extracomment>
        <translation>For parents and teachers (hold for 3 seconds to open)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>出題する割る数</source>
        <extracomment>Heading of the check boxes of the divisors a problem may have.</extracomment>
        <translation>Divide by</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>商の範囲</source>
        <extracomment>Heading of the range of quotients, &quot;from … to …&quot;.</extracomment>
        <translation>Answers (quotients)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>から</source>
        <translation>from</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>まで</source>
        <translation>to</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>あまりのある問題</source>
        <translation>Problems with a remainder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>子どもが選ぶ</source>
        <translation>The child chooses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>いつも出す</source>
        <translation>Always</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>出さない</source>
        <translation>Never</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>子どもが果物の絵を変えられる</source>
        <translation>The child may change the fruit picture</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>子どもが式を出したり消したりできる</source>
        <translation>The child may show and hide the sum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>式を問題の始めから出す</source>
        <translation>Show the sum from the start of each problem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>言語</source>
        <translation>Language</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>この端末の言語</source>
        <translation>This device&apos;s language</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>子どもが設定を変えられないようにする</source>
        <translation>Lock: the child cannot change these settings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>変更は次の問題から使われます。</source>
        <translation>Changes apply from the next problem.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>クラス用のリンク</source>
        <extracomment>Over the class link and its QR code, in the browser.</extracomment>
        <translation>Link for the class</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>コピー</source>
        <translation>Copy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>コピーしました</source>
        <translation>Copied</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>この設定は端末の管理者が決めています。</source>
        <extracomment>Beside a setting that the computer&apos;s administrator fixed for every user.</extracomment>
        <translation>Set by this device&apos;s administrator.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>使われなかった設定:</source>
        <extracomment>Before the list of values that were not taken, each with its reason.</extracomment>
        <translation>Settings not used:</translation>
    </message>
    <message>
        <location filename="../game/form.h" line="+145"/>
        <source>よこに してね</source>
        <extracomment>Under a picture of a phone turning on its side, on a phone held upright.</extracomment>
        <translation>Turn your phone sideways</translation>
    </message>
    <message>
        <location filename="../game/record.h" line="+103"/>
        <source>みんな</source>
        <extracomment>The child chosen when no child has picked a picture: the whole class or family.</extracomment>
        <translation>Everyone</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>解いた問題ごとに、日時・子どもの名前・問題と答え・かかった秒数・置き間違いの回数・操作の種類だけをこの端末に記録します。どこにも送信されず、この画面で消せます。</source>
        <extracomment>One sentence on the grown-up&apos;s page: what the record keeps and that it stays here.</extracomment>
        <translation>For each problem solved, only the time, the child’s name, the problem and its answer, the seconds it took, the missed drops and how it was played are kept on this device; nothing is sent anywhere, and this page deletes it.</translation>
    </message>
    <message>
        <location filename="../game/settings.h" line="+2"/>
        <source>スイッチで遊ぶ</source>
        <extracomment>Heading of how a child with one or two switches moves the ring.</extracomment>
        <translation>Playing with switches</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>使わない</source>
        <translation>Off</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>スイッチ1つ（自動で進む）</source>
        <extracomment>One switch: the ring moves by itself, the switch chooses.</extracomment>
        <translation>One switch (the ring moves by itself)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>スイッチ2つ（スペースで進む）</source>
        <extracomment>Two switches: Space moves the ring, Enter chooses.</extracomment>
        <translation>Two switches (Space moves the ring)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>自動で進む間隔</source>
        <extracomment>Heading of how often the ring moves by itself.</extracomment>
        <translation>The ring moves every</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1秒</source>
        <translation>1 second</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2秒</source>
        <translation>2 seconds</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3秒</source>
        <translation>3 seconds</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4秒</source>
        <translation>4 seconds</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5秒</source>
        <translation>5 seconds</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>画面の動き</source>
        <extracomment>Heading of how much moves on the screen.</extracomment>
        <translation>Motion on the screen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>通常</source>
        <translation>Full</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>少なくする</source>
        <extracomment>Less motion: a calm glow instead of flying stars, nothing glides.</extracomment>
        <translation>Reduced</translation>
    </message>
</context>
<context>
    <name>game::record_words</name>
    <message>
        <location filename="../game/record_view.h" line="+89"/>
        <source>記録</source>
        <extracomment>Heading of the record&apos;s part of the grown-up&apos;s page.</extracomment>
        <translation>Record</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>子ども</source>
        <extracomment>Heading of the list of children who play on this device.</extracomment>
        <translation>Children</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>子どもを追加</source>
        <translation>Add a child</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>絵</source>
        <translation>Picture</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>子どもは30人までです。</source>
        <extracomment>Refused: the device keeps at most 30 children.</extracomment>
        <translation>At most 30 children.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>その名前は使えません。</source>
        <extracomment>Refused: that name is taken, or empty.</extracomment>
        <translation>That name cannot be used.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>今日</source>
        <translation>Today</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>すべて</source>
        <translation>All</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>まだ記録はありません。</source>
        <translation>Nothing recorded yet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>もっと見る</source>
        <extracomment>Under the table when it shows only the newest rows.</extracomment>
        <translation>Show more</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>割る数ごとの問題数と、答えまでの時間（中央値）</source>
        <extracomment>The chart&apos;s title.</extracomment>
        <translation>Problems and median time to the answer, by divisor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>問題数</source>
        <translation>Problems</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>秒（中央値）</source>
        <translation>Seconds (median)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>日時</source>
        <extracomment>Column headings of the table.</extracomment>
        <translation>When</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>問題</source>
        <translation>Problem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>時間</source>
        <translation>Time</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>置き直し</source>
        <extracomment>How many fruit were let go where they stayed on no plate.</extracomment>
        <translation>Misses</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>置き方</source>
        <extracomment>How the last fruit was placed.</extracomment>
        <translation>Placed by</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>難しさ</source>
        <translation>Difficulty</translation>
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
        <translation>Mouse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>タッチ</source>
        <translation>Touch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>キー</source>
        <translation>Keys</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>スイッチ</source>
        <translation>Switch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>スクリーンリーダー</source>
        <translation>Screen reader</translation>
    </message>
    <message>
        <location line="+1"/>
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
        <source>CSVで書き出す</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JSONで書き出す</source>
        <translation>Export JSON</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JSONを読み込む</source>
        <translation>Import JSON</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1問を追加しました（%2問はすでにありました）。</source>
        <extracomment>After an import: how many problems were added and how many the record held already.</extracomment>
        <translation>%1 problems added (%2 were already here).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>読み込めませんでした:</source>
        <extracomment>Before the first fault of a file that was refused.</extracomment>
        <translation>Not imported:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>この子の記録を消す</source>
        <translation>Delete this child’s record</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>すべての記録を消す</source>
        <translation>Delete the whole record</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 の記録と名前を消します。元に戻せません。消しますか？</source>
        <extracomment>Asked before a child&apos;s record goes: %1 is the child&apos;s name.</extracomment>
        <translation>Delete %1’s record and name? This cannot be undone.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>この端末のすべての記録と子どもを消します。元に戻せません。消しますか？</source>
        <translation>Delete every record and every child on this device? This cannot be undone.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>消す</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>やめる</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>だれが あそぶ？</source>
        <extracomment>The chooser&apos;s name for a screen reader, and its title, as the child reads it.</extracomment>
        <translation>Who is playing?</translation>
    </message>
</context>
</TS>
