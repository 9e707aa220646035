<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans" sourcelanguage="ja">
<context>
    <name>Accessibility</name>
    <message>
        <location filename="../game/screen_reader.h" line="+59"/>
        <source>かんたん</source>
        <translation>简单</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ふつう</source>
        <translation>普通</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>むずかしい</source>
        <translation>困难</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>りんご</source>
        <translation>苹果</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ドーナツ</source>
        <translation>甜甜圈</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>パフェ</source>
        <translation>冰淇淋杯</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>エクレア</source>
        <translatorcomment>&quot;泡芙&quot; rather than &quot;闪电泡芙&quot;, which children rarely say.</translatorcomment>
        <translation>泡芙</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>かき</source>
        <translation>柿子</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>おにぎり</source>
        <translation>饭团</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>サンドイッチ</source>
        <translation>三明治</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>いちご</source>
        <translation>草莓</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>さらに のせる</source>
        <translation>放到盘子里</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>こたえ: %1</source>
        <translation>答案：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1。たしかめ: %2</source>
        <translation>%1。验算：%2</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>おとを けす</source>
        <translation>关掉声音</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>さら %1: %2 / %3（%4）</source>
        <translation>盘子 %1：%2 / %3（%4）</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>さら %1: %2 / %3</source>
        <translation>盘子 %1：%2 / %3</translation>
    </message>
</context>
<context>
    <name>GrownUpsPage</name>
    <message>
        <location filename="../window/grown_ups_page.cpp" line="+265"/>
        <location filename="../window/tests/grown_ups_test.cpp" line="+346"/>
        <source>言語は次に起動したときから変わります。</source>
        <translation>语言会在下次打开游戏时更换。</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <location filename="../game/form.cpp" line="+14"/>
        <source>ぽてりん Ver0.00β&#x3000;2010.05.22 ぽてりん工房</source>
        <translation>Poterin Ver0.00β&#x3000;2010.05.22 Poterin 工作室</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>おとを けす・だす（M）</source>
        <translation>声音 开 / 关（M）</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>あまり</source>
        <extracomment>The remainder choice&apos;s heading; 8 letters reach the window&apos;s edge.</extracomment>
        <translatorcomment>The row writes &quot;19 ÷ 5 = 3……4&quot;, as Chinese primary textbooks do: six dots close to the quotient and the remainder.</translatorcomment>
        <translation>余数</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>なし</source>
        <extracomment>The remainder choice&apos;s first answer, &quot;without&quot;; 5 letters fit.</extracomment>
        <translation>没有</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>あり</source>
        <extracomment>The remainder choice&apos;s second answer, &quot;with&quot;; 5 letters fit.</extracomment>
        <translation>有</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>式あり</source>
        <extracomment>On the button faces that show and hide the equation row: 8 letters at the most, or 10 drawn smaller.</extracomment>
        <translation>显示算式</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>式なし</source>
        <extracomment>The same, on the face that hides the row.</extracomment>
        <translation>隐藏算式</translation>
    </message>
    <message>
        <location filename="../game/settings.cpp" line="+413"/>
        <source>そのような設定はありません</source>
        <translation>没有这个设置</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>値がありません</source>
        <translation>没有给出值</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>長すぎます</source>
        <translation>太长了</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>書き方が違います</source>
        <translation>写法不对</translation>
    </message>
    <message>
        <location filename="../game/record.cpp" line="+737"/>
        <source>ファイルが大きすぎます（50 MB まで）</source>
        <translation>文件太大（最多 50 MB）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ファイルが空です</source>
        <translation>文件是空的</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ぽてりんの記録のファイルではありません</source>
        <translation>这不是 Poterin 的记录文件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ファイルが途中で切れています</source>
        <translation>文件不完整</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>JSON の書き方が違います</source>
        <translation>不是有效的 JSON</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>新しい版のぽてりんで書かれたファイルです</source>
        <translation>这个文件来自更新版本的 Poterin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>項目がありません</source>
        <translation>缺少</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>知らない項目です</source>
        <translation>Poterin 不认识的字段</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>同じ項目が2回あります</source>
        <translation>出现了两次</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>値の種類が違います</source>
        <translation>值的类型不对</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../game/settings.cpp" line="+2"/>
        <source>範囲の外です</source>
        <translation>超出范围</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>商とあまりが割り算に合いません</source>
        <translation>商和余数与除法不符</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>同じものが2回あります</source>
        <translation>重复出现</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>子どもの一覧にない名前です</source>
        <translation>不在孩子名单里的名字</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>子どもが30人を超えます</source>
        <translation>孩子超过 30 人</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 問目</source>
        <extracomment>Where a fault is in a record file: the problem&apos;s number, from 1.</extracomment>
        <translation>第 %1 题</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 人目の子ども</source>
        <extracomment>Where a fault is in a record file: the child&apos;s number in its list, from 1.</extracomment>
        <translation>第 %1 个孩子</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 行目</source>
        <extracomment>Where a fault is in a file that cannot be read as JSON: its line, from 1.</extracomment>
        <translation>第 %1 行</translation>
    </message>
    <message>
        <location filename="../game/settings.cpp" line="+2"/>
        <source>この組み合わせでは問題が作れません</source>
        <translation>这些设置出不了题</translation>
    </message>
    <message>
        <location filename="../game/settings.h" line="+166"/>
        <source>おうちの方・先生へ</source>
        <extracomment>The grown-up&apos;s page&apos;s title: for parents and teachers.</extracomment>
        <translation>给家长和老师</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>設定はこの端末の中だけに保存され、どこにも送信されません。</source>
        <extracomment>One sentence under the title: the settings stay on this computer or tablet.</extracomment>
        <translation>设置只保存在这台设备上，不会发送到任何地方。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>おうちの方・先生へ（3秒押し続けると開きます）</source>
        <extracomment>The version line&apos;s name for a screen reader: what holding it does.</extracomment>
        <translation>给家长和老师（按住 3 秒打开）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>閉じる</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>出題する割る数</source>
        <extracomment>Heading of the check boxes of the divisors a problem may have.</extracomment>
        <translation>出题的除数</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>商の範囲</source>
        <extracomment>Heading of the range of quotients, &quot;from … to …&quot;.</extracomment>
        <translation>商的范围</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>から</source>
        <translation>从</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>まで</source>
        <translation>到</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>あまりのある問題</source>
        <translation>有余数的题</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>子どもが選ぶ</source>
        <translation>让孩子选</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>いつも出す</source>
        <translation>总是出</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>出さない</source>
        <translation>不出</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>子どもが果物の絵を変えられる</source>
        <translation>孩子可以换水果的图</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>子どもが式を出したり消したりできる</source>
        <translation>孩子可以显示和隐藏算式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>式を問題の始めから出す</source>
        <translation>每道题一开始就显示算式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>言語</source>
        <translation>语言</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>この端末の言語</source>
        <translation>这台设备的语言</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>子どもが設定を変えられないようにする</source>
        <translation>锁定：孩子不能更改这些设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>変更は次の問題から使われます。</source>
        <translation>更改从下一道题开始生效。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>クラス用のリンク</source>
        <extracomment>Over the class link and its QR code, in the browser.</extracomment>
        <translation>班级链接</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>コピー</source>
        <translation>复制</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>コピーしました</source>
        <translation>已复制</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>この設定は端末の管理者が決めています。</source>
        <extracomment>Beside a setting that the computer&apos;s administrator fixed for every user.</extracomment>
        <translation>这个设置由设备管理员决定。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>使われなかった設定:</source>
        <extracomment>Before the list of values that were not taken, each with its reason.</extracomment>
        <translation>没有使用的设置：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>スイッチで遊ぶ</source>
        <extracomment>Heading of how a child with one or two switches moves the ring.</extracomment>
        <translation>用开关来玩</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>使わない</source>
        <translation>不用</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>スイッチ1つ（自動で進む）</source>
        <extracomment>One switch: the ring moves by itself, the switch chooses.</extracomment>
        <translation>一个开关（光圈自动移动）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>スイッチ2つ（スペースで進む）</source>
        <extracomment>Two switches: Space moves the ring, Enter chooses.</extracomment>
        <translation>两个开关（空格键移动光圈）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>自動で進む間隔</source>
        <extracomment>Heading of how often the ring moves by itself.</extracomment>
        <translation>光圈自动移动的间隔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1秒</source>
        <translation>1 秒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2秒</source>
        <translation>2 秒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3秒</source>
        <translation>3 秒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4秒</source>
        <translation>4 秒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5秒</source>
        <translation>5 秒</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>画面の動き</source>
        <extracomment>Heading of how much moves on the screen.</extracomment>
        <translation>画面动效</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>通常</source>
        <translation>正常</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>少なくする</source>
        <extracomment>Less motion: a calm glow instead of flying stars, nothing glides.</extracomment>
        <translation>减少</translation>
    </message>
    <message>
        <location filename="../game/form.h" line="+145"/>
        <source>よこに してね</source>
        <extracomment>Under a picture of a phone turning on its side, on a phone held upright.</extracomment>
        <translation>请把手机横过来</translation>
    </message>
    <message>
        <location filename="../game/record.h" line="+103"/>
        <source>みんな</source>
        <extracomment>The child chosen when no child has picked a picture: the whole class or family.</extracomment>
        <translation>大家</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>解いた問題ごとに、日時・子どもの名前・問題と答え・かかった秒数・置き間違いの回数・操作の種類だけをこの端末に記録します。どこにも送信されず、この画面で消せます。</source>
        <extracomment>One sentence on the grown-up&apos;s page: what the record keeps and that it stays here.</extracomment>
        <translation>每做完一道题，只在这台设备上记录时间、孩子的名字、题目和答案、所用秒数、放错的次数和操作方式；不会发送到任何地方，可以在这个页面删除。</translation>
    </message>
</context>
<context>
    <name>game::record_words</name>
    <message>
        <location filename="../game/record_view.h" line="+89"/>
        <source>記録</source>
        <extracomment>Heading of the record&apos;s part of the grown-up&apos;s page.</extracomment>
        <translation>记录</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>子ども</source>
        <extracomment>Heading of the list of children who play on this device.</extracomment>
        <translation>孩子</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>子どもを追加</source>
        <translation>添加孩子</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>名前</source>
        <translation>名字</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>絵</source>
        <translation>图画</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>子どもは30人までです。</source>
        <extracomment>Refused: the device keeps at most 30 children.</extracomment>
        <translation>最多 30 个孩子。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>その名前は使えません。</source>
        <extracomment>Refused: that name is taken, or empty.</extracomment>
        <translation>这个名字不能用。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>今日</source>
        <translation>今天</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>すべて</source>
        <translation>全部</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>まだ記録はありません。</source>
        <translation>还没有记录。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>もっと見る</source>
        <extracomment>Under the table when it shows only the newest rows.</extracomment>
        <translation>显示更多</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>割る数ごとの問題数と、答えまでの時間（中央値）</source>
        <extracomment>The chart&apos;s title.</extracomment>
        <translation>按除数统计的题数和答题时间（中位数）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>問題数</source>
        <translation>题数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>秒（中央値）</source>
        <translation>秒（中位数）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>日時</source>
        <extracomment>Column headings of the table.</extracomment>
        <translation>时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>問題</source>
        <translation>题目</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>時間</source>
        <translation>用时</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>置き直し</source>
        <extracomment>How many fruit were let go where they stayed on no plate.</extracomment>
        <translation>放错</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>置き方</source>
        <extracomment>How the last fruit was placed.</extracomment>
        <translation>操作方式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>難しさ</source>
        <translation>难度</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 秒</source>
        <extracomment>Seconds in the table: &quot;12.3 秒&quot;.</extracomment>
        <translation>%1 秒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>マウス</source>
        <translation>鼠标</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>タッチ</source>
        <translation>触摸</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>キー</source>
        <translation>键盘</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>スイッチ</source>
        <translation>开关</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>スクリーンリーダー</source>
        <translation>读屏软件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>かんたん</source>
        <translation>简单</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ふつう</source>
        <translation>普通</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>むずかしい</source>
        <translation>难</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSVで書き出す</source>
        <translation>导出 CSV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JSONで書き出す</source>
        <translation>导出 JSON</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JSONを読み込む</source>
        <translation>导入 JSON</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1問を追加しました（%2問はすでにありました）。</source>
        <extracomment>After an import: how many problems were added and how many the record held already.</extracomment>
        <translation>已添加 %1 道题（%2 道题已经有了）。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>読み込めませんでした:</source>
        <extracomment>Before the first fault of a file that was refused.</extracomment>
        <translation>无法导入：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>この子の記録を消す</source>
        <translation>删除这个孩子的记录</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>すべての記録を消す</source>
        <translation>删除全部记录</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 の記録と名前を消します。元に戻せません。消しますか？</source>
        <extracomment>Asked before a child&apos;s record goes: %1 is the child&apos;s name.</extracomment>
        <translation>要删除 %1 的记录和名字吗？删除后无法恢复。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>この端末のすべての記録と子どもを消します。元に戻せません。消しますか？</source>
        <translation>要删除这台设备上的全部记录和孩子吗？删除后无法恢复。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>消す</source>
        <translation>删除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>やめる</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>だれが あそぶ？</source>
        <extracomment>The chooser&apos;s name for a screen reader, and its title, as the child reads it.</extracomment>
        <translation>谁来玩？</translation>
    </message>
</context>
</TS>
