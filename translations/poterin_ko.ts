<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="ja">
<context>
    <name>Accessibility</name>
    <message>
        <location filename="../game/screen_reader.h" line="+59"/>
        <source>かんたん</source>
        <translation>쉬움</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ふつう</source>
        <translation>보통</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>むずかしい</source>
        <translation>어려움</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>りんご</source>
        <translation>사과</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ドーナツ</source>
        <translation>도넛</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>パフェ</source>
        <translation>파르페</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>エクレア</source>
        <translation>에클레어</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>かき</source>
        <translation>감</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>おにぎり</source>
        <translation>주먹밥</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>サンドイッチ</source>
        <translation>샌드위치</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>いちご</source>
        <translation>딸기</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>さらに のせる</source>
        <translation>접시에 놓기</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>こたえ: %1</source>
        <translation>답: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1。たしかめ: %2</source>
        <translation>%1. 확인: %2</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>おとを けす</source>
        <translation>소리 끄기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>さら %1: %2 / %3（%4）</source>
        <translation>접시 %1: %2 / %3 (%4)</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>さら %1: %2 / %3</source>
        <translation>접시 %1: %2 / %3</translation>
    </message>
</context>
<context>
    <name>GrownUpsPage</name>
    <message>
        <location filename="../window/grown_ups_page.cpp" line="+265"/>
        <location filename="../window/tests/grown_ups_test.cpp" line="+346"/>
        <source>言語は次に起動したときから変わります。</source>
        <translation>언어는 다음에 게임을 켤 때 바뀝니다.</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <location filename="../game/form.cpp" line="+14"/>
        <source>ぽてりん Ver0.00β&#x3000;2010.05.22 ぽてりん工房</source>
        <translatorcomment>In Latin letters: Hangul at 11 pixels reaches the foot of the window, where this line stands.</translatorcomment>
        <translation>Poterin Ver0.00β 2010.05.22 Poterin Studio</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>おとを けす・だす（M）</source>
        <translation>소리 켜기·끄기 (M)</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>あまり</source>
        <extracomment>The remainder choice&apos;s heading; 8 letters reach the window&apos;s edge.</extracomment>
        <translatorcomment>The row writes &quot;19 ÷ 5 = 3…4&quot;, as Korean primary textbooks do: the dots close to the quotient and the remainder.</translatorcomment>
        <translation>나머지</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>なし</source>
        <extracomment>The remainder choice&apos;s first answer, &quot;without&quot;; 5 letters fit.</extracomment>
        <translation>없음</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>あり</source>
        <extracomment>The remainder choice&apos;s second answer, &quot;with&quot;; 5 letters fit.</extracomment>
        <translation>있음</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>式あり</source>
        <extracomment>On the button faces that show and hide the equation row: 8 letters at the most, or 10 drawn smaller.</extracomment>
        <translatorcomment>&quot;식 있음&quot; and &quot;식 없음&quot;, as 式あり and 式なし and the remainder choice&apos;s 있음 and 없음: &quot;식 보이기&quot; and &quot;식 숨기기&quot; would be drawn smaller on the face.</translatorcomment>
        <translation>식 있음</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>式なし</source>
        <extracomment>The same, on the face that hides the row.</extracomment>
        <translation>식 없음</translation>
    </message>
    <message>
        <location filename="../game/settings.cpp" line="+413"/>
        <source>そのような設定はありません</source>
        <translation>그런 설정은 없습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>値がありません</source>
        <translation>값이 없습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>長すぎます</source>
        <translation>너무 깁니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>書き方が違います</source>
        <translation>쓰는 방법이 다릅니다</translation>
    </message>
    <message>
        <location filename="../game/record.cpp" line="+737"/>
        <source>ファイルが大きすぎます（50 MB まで）</source>
        <translation>파일이 너무 큽니다(최대 50MB)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ファイルが空です</source>
        <translation>파일이 비어 있습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ぽてりんの記録のファイルではありません</source>
        <translation>Poterin 기록 파일이 아닙니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ファイルが途中で切れています</source>
        <translation>파일이 중간에 끊겼습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>JSON の書き方が違います</source>
        <translation>올바른 JSON이 아닙니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>新しい版のぽてりんで書かれたファイルです</source>
        <translation>더 새로운 Poterin에서 만든 파일입니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>項目がありません</source>
        <translation>없음</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>知らない項目です</source>
        <translation>Poterin이 모르는 항목</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>同じ項目が2回あります</source>
        <translation>두 번 나옴</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>値の種類が違います</source>
        <translation>값의 종류가 다름</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../game/settings.cpp" line="+2"/>
        <source>範囲の外です</source>
        <translation>범위를 벗어났습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>商とあまりが割り算に合いません</source>
        <translation>몫과 나머지가 나눗셈과 맞지 않습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>同じものが2回あります</source>
        <translation>두 번 있음</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>子どもの一覧にない名前です</source>
        <translation>어린이 목록에 없는 이름</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>子どもが30人を超えます</source>
        <translation>어린이가 30명을 넘습니다</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 問目</source>
        <extracomment>Where a fault is in a record file: the problem&apos;s number, from 1.</extracomment>
        <translation>%1번 문제</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 人目の子ども</source>
        <extracomment>Where a fault is in a record file: the child&apos;s number in its list, from 1.</extracomment>
        <translation>%1번째 어린이</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 行目</source>
        <extracomment>Where a fault is in a file that cannot be read as JSON: its line, from 1.</extracomment>
        <translation>%1번째 줄</translation>
    </message>
    <message>
        <location filename="../game/settings.cpp" line="+2"/>
        <source>この組み合わせでは問題が作れません</source>
        <translation>이 설정으로는 문제를 만들 수 없습니다</translation>
    </message>
    <message>
        <location filename="../game/settings.h" line="+166"/>
        <source>おうちの方・先生へ</source>
        <extracomment>The grown-up&apos;s page&apos;s title: for parents and teachers.</extracomment>
        <translation>보호자·선생님께</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>設定はこの端末の中だけに保存され、どこにも送信されません。</source>
        <extracomment>One sentence under the title: the settings stay on this computer or tablet.</extracomment>
        <translation>설정은 이 기기에만 저장되며 어디에도 보내지 않습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>おうちの方・先生へ（3秒押し続けると開きます）</source>
        <extracomment>The version line&apos;s name for a screen reader: what holding it does.</extracomment>
        <translation>보호자·선생님께 (3초 동안 누르면 열립니다)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>閉じる</source>
        <translation>닫기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>出題する割る数</source>
        <extracomment>Heading of the check boxes of the divisors a problem may have.</extracomment>
        <translation>나누는 수</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>商の範囲</source>
        <extracomment>Heading of the range of quotients, &quot;from … to …&quot;.</extracomment>
        <translation>몫의 범위</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>から</source>
        <translation>부터</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>まで</source>
        <translation>까지</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>あまりのある問題</source>
        <translation>나머지가 있는 문제</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>子どもが選ぶ</source>
        <translation>아이가 고름</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>いつも出す</source>
        <translation>항상 냄</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>出さない</source>
        <translation>안 냄</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>子どもが果物の絵を変えられる</source>
        <translation>아이가 과일 그림을 바꿀 수 있음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>子どもが式を出したり消したりできる</source>
        <translation>아이가 식을 보이거나 숨길 수 있음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>式を問題の始めから出す</source>
        <translation>문제를 시작할 때부터 식 보이기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>言語</source>
        <translation>언어</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>この端末の言語</source>
        <translation>이 기기의 언어</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>子どもが設定を変えられないようにする</source>
        <translation>잠금: 아이가 설정을 바꿀 수 없음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>変更は次の問題から使われます。</source>
        <translation>바뀐 설정은 다음 문제부터 적용됩니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>クラス用のリンク</source>
        <extracomment>Over the class link and its QR code, in the browser.</extracomment>
        <translation>학급용 링크</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>コピー</source>
        <translation>복사</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>コピーしました</source>
        <translation>복사했습니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>この設定は端末の管理者が決めています。</source>
        <extracomment>Beside a setting that the computer&apos;s administrator fixed for every user.</extracomment>
        <translation>이 설정은 기기 관리자가 정했습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>使われなかった設定:</source>
        <extracomment>Before the list of values that were not taken, each with its reason.</extracomment>
        <translation>사용하지 않은 설정:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>スイッチで遊ぶ</source>
        <extracomment>Heading of how a child with one or two switches moves the ring.</extracomment>
        <translation>스위치로 놀기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>使わない</source>
        <translation>안 씀</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>スイッチ1つ（自動で進む）</source>
        <extracomment>One switch: the ring moves by itself, the switch chooses.</extracomment>
        <translation>스위치 1개 (고리가 저절로 이동)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>スイッチ2つ（スペースで進む）</source>
        <extracomment>Two switches: Space moves the ring, Enter chooses.</extracomment>
        <translation>스위치 2개 (스페이스로 고리 이동)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>自動で進む間隔</source>
        <extracomment>Heading of how often the ring moves by itself.</extracomment>
        <translation>고리가 저절로 움직이는 간격</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1秒</source>
        <translation>1초</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2秒</source>
        <translation>2초</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3秒</source>
        <translation>3초</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4秒</source>
        <translation>4초</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5秒</source>
        <translation>5초</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>画面の動き</source>
        <extracomment>Heading of how much moves on the screen.</extracomment>
        <translation>화면 움직임</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>通常</source>
        <translation>보통</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>少なくする</source>
        <extracomment>Less motion: a calm glow instead of flying stars, nothing glides.</extracomment>
        <translation>줄이기</translation>
    </message>
    <message>
        <location filename="../game/form.h" line="+145"/>
        <source>よこに してね</source>
        <extracomment>Under a picture of a phone turning on its side, on a phone held upright.</extracomment>
        <translation>휴대폰을 가로로 돌려 주세요</translation>
    </message>
    <message>
        <location filename="../game/record.h" line="+103"/>
        <source>みんな</source>
        <extracomment>The child chosen when no child has picked a picture: the whole class or family.</extracomment>
        <translation>모두</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>解いた問題ごとに、日時・子どもの名前・問題と答え・かかった秒数・置き間違いの回数・操作の種類だけをこの端末に記録します。どこにも送信されず、この画面で消せます。</source>
        <extracomment>One sentence on the grown-up&apos;s page: what the record keeps and that it stays here.</extracomment>
        <translation>푼 문제마다 시각, 어린이 이름, 문제와 답, 걸린 초, 잘못 놓은 횟수, 조작 방법만 이 기기에 기록합니다. 어디로도 보내지 않으며 이 화면에서 지울 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>game::record_words</name>
    <message>
        <location filename="../game/record_view.h" line="+89"/>
        <source>記録</source>
        <extracomment>Heading of the record&apos;s part of the grown-up&apos;s page.</extracomment>
        <translation>기록</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>子ども</source>
        <extracomment>Heading of the list of children who play on this device.</extracomment>
        <translation>어린이</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>子どもを追加</source>
        <translation>어린이 추가</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>名前</source>
        <translation>이름</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>絵</source>
        <translation>그림</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>子どもは30人までです。</source>
        <extracomment>Refused: the device keeps at most 30 children.</extracomment>
        <translation>어린이는 30명까지입니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>その名前は使えません。</source>
        <extracomment>Refused: that name is taken, or empty.</extracomment>
        <translation>그 이름은 쓸 수 없습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>今日</source>
        <translation>오늘</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>すべて</source>
        <translation>전체</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>まだ記録はありません。</source>
        <translation>아직 기록이 없습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>もっと見る</source>
        <extracomment>Under the table when it shows only the newest rows.</extracomment>
        <translation>더 보기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>割る数ごとの問題数と、答えまでの時間（中央値）</source>
        <extracomment>The chart&apos;s title.</extracomment>
        <translation>나누는 수별 문제 수와 답까지 걸린 시간(중앙값)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>問題数</source>
        <translation>문제 수</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>秒（中央値）</source>
        <translation>초(중앙값)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>日時</source>
        <extracomment>Column headings of the table.</extracomment>
        <translation>일시</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>問題</source>
        <translation>문제</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>時間</source>
        <translation>시간</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>置き直し</source>
        <extracomment>How many fruit were let go where they stayed on no plate.</extracomment>
        <translation>다시 놓기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>置き方</source>
        <extracomment>How the last fruit was placed.</extracomment>
        <translation>놓은 방법</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>難しさ</source>
        <translation>난이도</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 秒</source>
        <extracomment>Seconds in the table: &quot;12.3 秒&quot;.</extracomment>
        <translation>%1초</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>マウス</source>
        <translation>마우스</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>タッチ</source>
        <translation>터치</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>キー</source>
        <translation>키보드</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>スイッチ</source>
        <translation>스위치</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>スクリーンリーダー</source>
        <translation>화면 낭독기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>かんたん</source>
        <translation>쉬움</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ふつう</source>
        <translation>보통</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>むずかしい</source>
        <translation>어려움</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSVで書き出す</source>
        <translation>CSV로 내보내기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JSONで書き出す</source>
        <translation>JSON으로 내보내기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JSONを読み込む</source>
        <translation>JSON 가져오기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1問を追加しました（%2問はすでにありました）。</source>
        <extracomment>After an import: how many problems were added and how many the record held already.</extracomment>
        <translation>문제 %1개를 추가했습니다(%2개는 이미 있었습니다).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>読み込めませんでした:</source>
        <extracomment>Before the first fault of a file that was refused.</extracomment>
        <translation>가져오지 못했습니다:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>この子の記録を消す</source>
        <translation>이 어린이의 기록 지우기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>すべての記録を消す</source>
        <translation>모든 기록 지우기</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 の記録と名前を消します。元に戻せません。消しますか？</source>
        <extracomment>Asked before a child&apos;s record goes: %1 is the child&apos;s name.</extracomment>
        <translation>%1의 기록과 이름을 지울까요? 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>この端末のすべての記録と子どもを消します。元に戻せません。消しますか？</source>
        <translation>이 기기의 모든 기록과 어린이를 지울까요? 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>消す</source>
        <translation>지우기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>やめる</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>だれが あそぶ？</source>
        <extracomment>The chooser&apos;s name for a screen reader, and its title, as the child reads it.</extracomment>
        <translation>누가 놀까요?</translation>
    </message>
</context>
</TS>
