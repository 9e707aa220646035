<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="ja">
<context>
    <name>Accessibility</name>
    <message>
        <location filename="../game/screen_reader.h" line="+59"/>
        <source>かんたん</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ふつう</source>
        <translation>Médio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>むずかしい</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>りんご</source>
        <translation>maçã</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ドーナツ</source>
        <translation>rosquinha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>パフェ</source>
        <translation>taça de sorvete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>エクレア</source>
        <translatorcomment>An éclair is &quot;bomba de chocolate&quot; in Brazil.</translatorcomment>
        <translation>bomba de chocolate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>かき</source>
        <translation>caqui</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>おにぎり</source>
        <translation>bolinho de arroz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>サンドイッチ</source>
        <translation>sanduíche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>いちご</source>
        <translation>morango</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>さらに のせる</source>
        <translation>Pôr no prato</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>こたえ: %1</source>
        <translation>Resposta: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1。たしかめ: %2</source>
        <translation>%1. Prova real: %2</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>おとを けす</source>
        <translation>Tirar o som</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>さら %1: %2 / %3（%4）</source>
        <translation>Prato %1: %2 / %3 (%4)</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>さら %1: %2 / %3</source>
        <translation>Prato %1: %2 / %3</translation>
    </message>
</context>
<context>
    <name>GrownUpsPage</name>
    <message>
        <location filename="../window/grown_ups_page.cpp" line="+265"/>
        <location filename="../window/tests/grown_ups_test.cpp" line="+346"/>
        <source>言語は次に起動したときから変わります。</source>
        <translation>O idioma muda na próxima vez que o jogo abrir.</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <location filename="../game/form.cpp" line="+14"/>
        <source>ぽてりん Ver0.00β&#x3000;2010.05.22 ぽてりん工房</source>
        <translation>Poterin Ver0.00β 2010.05.22 Ateliê Poterin</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>おとを けす・だす（M）</source>
        <translation>Som liga ou desliga (M)</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>あまり</source>
        <extracomment>The remainder choice&apos;s heading; 8 letters reach the window&apos;s edge.</extracomment>
        <translatorcomment>The row writes &quot;19 ÷ 5 = 3 resto 4&quot;: Brazilian primary textbooks write &quot;÷&quot; and name the remainder &quot;resto&quot;; the check keeps &quot;×&quot;.</translatorcomment>
        <translation>Resto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>なし</source>
        <extracomment>The remainder choice&apos;s first answer, &quot;without&quot;; 5 letters fit.</extracomment>
        <translation>não</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>あり</source>
        <extracomment>The remainder choice&apos;s second answer, &quot;with&quot;; 5 letters fit.</extracomment>
        <translation>sim</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>式あり</source>
        <extracomment>On the button faces that show and hide the equation row: 8 letters at the most, or 10 drawn smaller.</extracomment>
        <translatorcomment>&quot;Conta sim&quot;: &quot;Mostrar a conta&quot; is too long for the 10 letters of the face.</translatorcomment>
        <translation>Conta sim</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>式なし</source>
        <extracomment>The same, on the face that hides the row.</extracomment>
        <translatorcomment>See &quot;Conta sim&quot;.</translatorcomment>
        <translation>Conta não</translation>
    </message>
    <message>
        <location filename="../game/settings.cpp" line="+413"/>
        <source>そのような設定はありません</source>
        <translation>essa configuração não existe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>値がありません</source>
        <translation>falta o valor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>長すぎます</source>
        <translation>longo demais</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>書き方が違います</source>
        <translation>não está escrito como a configuração pede</translation>
    </message>
    <message>
        <location filename="../game/record.cpp" line="+737"/>
        <source>ファイルが大きすぎます（50 MB まで）</source>
        <translation>o arquivo é grande demais (no máximo 50 MB)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ファイルが空です</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ぽてりんの記録のファイルではありません</source>
        <translation>não é um arquivo de registro do Poterin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ファイルが途中で切れています</source>
        <translation>o arquivo termina antes da hora</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>JSON の書き方が違います</source>
        <translation>não é um JSON válido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>新しい版のぽてりんで書かれたファイルです</source>
        <translation>o arquivo é de uma versão mais nova do Poterin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>項目がありません</source>
        <translation>falta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>知らない項目です</source>
        <translation>um campo que o Poterin não conhece</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>同じ項目が2回あります</source>
        <translation>aparece duas vezes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>値の種類が違います</source>
        <translation>tipo de valor errado</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../game/settings.cpp" line="+2"/>
        <source>範囲の外です</source>
        <translation>fora do intervalo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>商とあまりが割り算に合いません</source>
        <translation>o quociente e o resto não batem com a divisão</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>同じものが2回あります</source>
        <translation>está repetido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>子どもの一覧にない名前です</source>
        <translation>uma criança que não está na lista</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>子どもが30人を超えます</source>
        <translation>mais de 30 crianças</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 問目</source>
        <extracomment>Where a fault is in a record file: the problem&apos;s number, from 1.</extracomment>
        <translation>problema %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 人目の子ども</source>
        <extracomment>Where a fault is in a record file: the child&apos;s number in its list, from 1.</extracomment>
        <translation>criança %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 行目</source>
        <extracomment>Where a fault is in a file that cannot be read as JSON: its line, from 1.</extracomment>
        <translation>linha %1</translation>
    </message>
    <message>
        <location filename="../game/settings.cpp" line="+2"/>
        <source>この組み合わせでは問題が作れません</source>
        <translation>não dá para fazer nenhum problema com essas configurações</translation>
    </message>
    <message>
        <location filename="../game/settings.h" line="+166"/>
        <source>おうちの方・先生へ</source>
        <extracomment>The grown-up&apos;s page&apos;s title: for parents and teachers.</extracomment>
        <translation>Para as famílias e os professores</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>設定はこの端末の中だけに保存され、どこにも送信されません。</source>
        <extracomment>One sentence under the title: the settings stay on this computer or tablet.</extracomment>
        <translation>As configurações ficam só neste aparelho; nada é enviado.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>おうちの方・先生へ（3秒押し続けると開きます）</source>
        <extracomment>The version line&apos;s name for a screen reader: what holding it does.</extracomment>
        <translation>Para as famílias e os professores (segure 3 segundos para abrir)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>閉じる</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>出題する割る数</source>
        <extracomment>Heading of the check boxes of the divisors a problem may have.</extracomment>
        <translation>Dividir por</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>商の範囲</source>
        <extracomment>Heading of the range of quotients, &quot;from … to …&quot;.</extracomment>
        <translation>Resultados (quocientes)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>から</source>
        <translation>de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>まで</source>
        <translation>até</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>あまりのある問題</source>
        <translation>Problemas com resto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>子どもが選ぶ</source>
        <translation>A criança escolhe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>いつも出す</source>
        <translation>Sempre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>出さない</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>子どもが果物の絵を変えられる</source>
        <translation>A criança pode trocar o desenho da fruta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>子どもが式を出したり消したりできる</source>
        <translation>A criança pode mostrar e esconder a conta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>式を問題の始めから出す</source>
        <translation>Mostrar a conta desde o início de cada problema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>言語</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>この端末の言語</source>
        <translation>O idioma deste aparelho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>子どもが設定を変えられないようにする</source>
        <translation>Bloquear: a criança não pode mudar estas configurações</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>変更は次の問題から使われます。</source>
        <translation>As mudanças valem a partir do próximo problema.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>クラス用のリンク</source>
        <extracomment>Over the class link and its QR code, in the browser.</extracomment>
        <translation>Link para a turma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>コピー</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>コピーしました</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>この設定は端末の管理者が決めています。</source>
        <extracomment>Beside a setting that the computer&apos;s administrator fixed for every user.</extracomment>
        <translation>Definido pelo administrador deste aparelho.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>使われなかった設定:</source>
        <extracomment>Before the list of values that were not taken, each with its reason.</extracomment>
        <translation>Configurações não usadas:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>スイッチで遊ぶ</source>
        <extracomment>Heading of how a child with one or two switches moves the ring.</extracomment>
        <translation>Jogar com acionadores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>使わない</source>
        <translation>Não</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>スイッチ1つ（自動で進む）</source>
        <extracomment>One switch: the ring moves by itself, the switch chooses.</extracomment>
        <translation>Um acionador (o anel anda sozinho)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>スイッチ2つ（スペースで進む）</source>
        <extracomment>Two switches: Space moves the ring, Enter chooses.</extracomment>
        <translation>Dois acionadores (Espaço move o anel)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>自動で進む間隔</source>
        <extracomment>Heading of how often the ring moves by itself.</extracomment>
        <translation>O anel anda a cada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1秒</source>
        <translation>1 segundo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2秒</source>
        <translation>2 segundos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3秒</source>
        <translation>3 segundos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4秒</source>
        <translation>4 segundos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5秒</source>
        <translation>5 segundos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>画面の動き</source>
        <extracomment>Heading of how much moves on the screen.</extracomment>
        <translation>Movimento na tela</translation>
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
        <translation>Reduzido</translation>
    </message>
    <message>
        <location filename="../game/form.h" line="+145"/>
        <source>よこに してね</source>
        <extracomment>Under a picture of a phone turning on its side, on a phone held upright.</extracomment>
        <translation>Vire o celular de lado</translation>
    </message>
    <message>
        <location filename="../game/record.h" line="+103"/>
        <source>みんな</source>
        <extracomment>The child chosen when no child has picked a picture: the whole class or family.</extracomment>
        <translation>Todos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>解いた問題ごとに、日時・子どもの名前・問題と答え・かかった秒数・置き間違いの回数・操作の種類だけをこの端末に記録します。どこにも送信されず、この画面で消せます。</source>
        <extracomment>One sentence on the grown-up&apos;s page: what the record keeps and that it stays here.</extracomment>
        <translation>De cada problema resolvido, só ficam guardados neste aparelho a hora, o nome da criança, o problema e a resposta, os segundos que levou, as tentativas erradas e o jeito de jogar; nada é enviado para lugar nenhum, e dá para apagar tudo nesta página.</translation>
    </message>
</context>
<context>
    <name>game::record_words</name>
    <message>
        <location filename="../game/record_view.h" line="+89"/>
        <source>記録</source>
        <extracomment>Heading of the record&apos;s part of the grown-up&apos;s page.</extracomment>
        <translation>Registro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>子ども</source>
        <extracomment>Heading of the list of children who play on this device.</extracomment>
        <translation>Crianças</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>子どもを追加</source>
        <translation>Adicionar criança</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>名前</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>絵</source>
        <translation>Figura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>子どもは30人までです。</source>
        <extracomment>Refused: the device keeps at most 30 children.</extracomment>
        <translation>No máximo 30 crianças.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>その名前は使えません。</source>
        <extracomment>Refused: that name is taken, or empty.</extracomment>
        <translation>Esse nome não pode ser usado.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>今日</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>すべて</source>
        <translation>Tudo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>まだ記録はありません。</source>
        <translation>Ainda não há registros.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>もっと見る</source>
        <extracomment>Under the table when it shows only the newest rows.</extracomment>
        <translation>Ver mais</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>割る数ごとの問題数と、答えまでの時間（中央値）</source>
        <extracomment>The chart&apos;s title.</extracomment>
        <translation>Problemas e tempo mediano até a resposta, por divisor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>問題数</source>
        <translation>Problemas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>秒（中央値）</source>
        <translation>Segundos (mediana)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>日時</source>
        <extracomment>Column headings of the table.</extracomment>
        <translation>Data</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>問題</source>
        <translation>Problema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>時間</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>置き直し</source>
        <extracomment>How many fruit were let go where they stayed on no plate.</extracomment>
        <translation>Erros</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>置き方</source>
        <extracomment>How the last fruit was placed.</extracomment>
        <translation>Como</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>難しさ</source>
        <translation>Dificuldade</translation>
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
        <translation>Toque</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>キー</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>スイッチ</source>
        <translation>Acionador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>スクリーンリーダー</source>
        <translation>Leitor de tela</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>かんたん</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ふつう</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>むずかしい</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSVで書き出す</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JSONで書き出す</source>
        <translation>Exportar JSON</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JSONを読み込む</source>
        <translation>Importar JSON</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1問を追加しました（%2問はすでにありました）。</source>
        <extracomment>After an import: how many problems were added and how many the record held already.</extracomment>
        <translation>%1 problemas adicionados (%2 já estavam aqui).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>読み込めませんでした:</source>
        <extracomment>Before the first fault of a file that was refused.</extracomment>
        <translation>Não foi possível importar:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>この子の記録を消す</source>
        <translation>Apagar o registro desta criança</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>すべての記録を消す</source>
        <translation>Apagar todo o registro</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 の記録と名前を消します。元に戻せません。消しますか？</source>
        <extracomment>Asked before a child&apos;s record goes: %1 is the child&apos;s name.</extracomment>
        <translation>Apagar o registro e o nome de %1? Não dá para desfazer.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>この端末のすべての記録と子どもを消します。元に戻せません。消しますか？</source>
        <translation>Apagar todos os registros e crianças deste aparelho? Não dá para desfazer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>消す</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>やめる</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>だれが あそぶ？</source>
        <extracomment>The chooser&apos;s name for a screen reader, and its title, as the child reads it.</extracomment>
        <translation>Quem vai jogar?</translation>
    </message>
</context>
</TS>
