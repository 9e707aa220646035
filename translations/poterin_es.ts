<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="ja">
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
        <translation>Normal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>むずかしい</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>りんご</source>
        <translation>manzana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ドーナツ</source>
        <translation>rosquilla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>パフェ</source>
        <translation>copa de helado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>エクレア</source>
        <translation>pastelito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>かき</source>
        <translation>caqui</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>おにぎり</source>
        <translation>bola de arroz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>サンドイッチ</source>
        <translation>sándwich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>いちご</source>
        <translation>fresa</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>さらに のせる</source>
        <translation>Poner en el plato</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>こたえ: %1</source>
        <translation>Respuesta: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1。たしかめ: %2</source>
        <translation>%1. Comprobamos: %2</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>おとを けす</source>
        <translation>Quitar el sonido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>さら %1: %2 / %3（%4）</source>
        <translation>Plato %1: %2 / %3 (%4)</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>さら %1: %2 / %3</source>
        <translation>Plato %1: %2 / %3</translation>
    </message>
</context>
<context>
    <name>GrownUpsPage</name>
    <message>
        <location filename="../window/grown_ups_page.cpp" line="+265"/>
        <location filename="../window/tests/grown_ups_test.cpp" line="+346"/>
        <source>言語は次に起動したときから変わります。</source>
        <translation>El idioma cambia la próxima vez que se abra el juego.</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <location filename="../game/form.cpp" line="+14"/>
        <source>ぽてりん Ver0.00β&#x3000;2010.05.22 ぽてりん工房</source>
        <translation>Poterin Ver0.00β 2010.05.22 Taller Poterin</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>おとを けす・だす（M）</source>
        <translation>Sonido sí o no (M)</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>あまり</source>
        <extracomment>The remainder choice&apos;s heading; 8 letters reach the window&apos;s edge.</extracomment>
        <translatorcomment>The row writes &quot;19 ÷ 5 = 3 resto 4&quot;: &quot;resto&quot; is the word every Spanish-speaking school uses. Schools in Spain and Argentina also write &quot;:&quot; for division, most Latin American textbooks &quot;÷&quot;; &quot;÷&quot; is taken, the sign most children learning in Spanish see.</translatorcomment>
        <translation>Resto</translation>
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
        <translation>sí</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>式あり</source>
        <extracomment>On the button faces that show and hide the equation row: 8 letters at the most, or 10 drawn smaller.</extracomment>
        <translatorcomment>&quot;Números&quot; instead of &quot;cuenta&quot; or &quot;operación&quot;: &quot;Mostrar la cuenta&quot; is too long for the 10 letters of the face.</translatorcomment>
        <translation>Números sí</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>式なし</source>
        <extracomment>The same, on the face that hides the row.</extracomment>
        <translatorcomment>See &quot;Números sí&quot;.</translatorcomment>
        <translation>Números no</translation>
    </message>
    <message>
        <location filename="../game/settings.cpp" line="+413"/>
        <source>そのような設定はありません</source>
        <translation>ese ajuste no existe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>値がありません</source>
        <translation>falta el valor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>長すぎます</source>
        <translation>demasiado largo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>書き方が違います</source>
        <translation>no está escrito como pide el ajuste</translation>
    </message>
    <message>
        <location filename="../game/record.cpp" line="+737"/>
        <source>ファイルが大きすぎます（50 MB まで）</source>
        <translation>el archivo es demasiado grande (50 MB como máximo)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ファイルが空です</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ぽてりんの記録のファイルではありません</source>
        <translation>no es un archivo de registro de Poterin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ファイルが途中で切れています</source>
        <translation>el archivo se corta antes de tiempo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>JSON の書き方が違います</source>
        <translation>no es JSON válido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>新しい版のぽてりんで書かれたファイルです</source>
        <translation>el archivo es de una versión más nueva de Poterin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>項目がありません</source>
        <translation>falta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>知らない項目です</source>
        <translation>un campo que Poterin no conoce</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>同じ項目が2回あります</source>
        <translation>aparece dos veces</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>値の種類が違います</source>
        <translation>tipo de valor incorrecto</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../game/settings.cpp" line="+2"/>
        <source>範囲の外です</source>
        <translation>fuera del rango</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>商とあまりが割り算に合いません</source>
        <translation>el cociente y el resto no corresponden a la división</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>同じものが2回あります</source>
        <translation>está repetido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>子どもの一覧にない名前です</source>
        <translation>un niño que no está en la lista</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>子どもが30人を超えます</source>
        <translation>más de 30 niños</translation>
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
        <translation>niño %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 行目</source>
        <extracomment>Where a fault is in a file that cannot be read as JSON: its line, from 1.</extracomment>
        <translation>línea %1</translation>
    </message>
    <message>
        <location filename="../game/settings.cpp" line="+2"/>
        <source>この組み合わせでは問題が作れません</source>
        <translation>con estos ajustes no se puede hacer ningún problema</translation>
    </message>
    <message>
        <location filename="../game/settings.h" line="+166"/>
        <source>おうちの方・先生へ</source>
        <extracomment>The grown-up&apos;s page&apos;s title: for parents and teachers.</extracomment>
        <translation>Para familias y docentes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>設定はこの端末の中だけに保存され、どこにも送信されません。</source>
        <extracomment>One sentence under the title: the settings stay on this computer or tablet.</extracomment>
        <translation>Los ajustes se guardan solo en este aparato; no se envían a ningún sitio.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>おうちの方・先生へ（3秒押し続けると開きます）</source>
        <extracomment>The version line&apos;s name for a screen reader: what holding it does.</extracomment>
        <translation>Para familias y docentes (mantén pulsado 3 segundos para abrir)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>閉じる</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>出題する割る数</source>
        <extracomment>Heading of the check boxes of the divisors a problem may have.</extracomment>
        <translation>Dividir entre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>商の範囲</source>
        <extracomment>Heading of the range of quotients, &quot;from … to …&quot;.</extracomment>
        <translation>Resultados (cocientes)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>から</source>
        <translation>de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>まで</source>
        <translation>a</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>あまりのある問題</source>
        <translation>Problemas con resto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>子どもが選ぶ</source>
        <translation>Lo elige el niño o la niña</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>いつも出す</source>
        <translation>Siempre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>出さない</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>子どもが果物の絵を変えられる</source>
        <translation>El niño o la niña puede cambiar el dibujo de la fruta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>子どもが式を出したり消したりできる</source>
        <translation>El niño o la niña puede mostrar y ocultar la cuenta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>式を問題の始めから出す</source>
        <translation>Mostrar la cuenta desde el principio de cada problema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>言語</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>この端末の言語</source>
        <translation>El idioma de este aparato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>子どもが設定を変えられないようにする</source>
        <translation>Bloquear: el niño o la niña no puede cambiar estos ajustes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>変更は次の問題から使われます。</source>
        <translation>Los cambios se aplican desde el próximo problema.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>クラス用のリンク</source>
        <extracomment>Over the class link and its QR code, in the browser.</extracomment>
        <translation>Enlace para la clase</translation>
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
        <translation>Lo fija el administrador de este aparato.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>使われなかった設定:</source>
        <extracomment>Before the list of values that were not taken, each with its reason.</extracomment>
        <translation>Ajustes no usados:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>スイッチで遊ぶ</source>
        <extracomment>Heading of how a child with one or two switches moves the ring.</extracomment>
        <translation>Jugar con pulsadores</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>使わない</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>スイッチ1つ（自動で進む）</source>
        <extracomment>One switch: the ring moves by itself, the switch chooses.</extracomment>
        <translation>Un pulsador (el aro avanza solo)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>スイッチ2つ（スペースで進む）</source>
        <extracomment>Two switches: Space moves the ring, Enter chooses.</extracomment>
        <translation>Dos pulsadores (Espacio mueve el aro)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>自動で進む間隔</source>
        <extracomment>Heading of how often the ring moves by itself.</extracomment>
        <translation>El aro avanza cada</translation>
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
        <translation>Movimiento en pantalla</translation>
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
        <translation>Reducido</translation>
    </message>
    <message>
        <location filename="../game/form.h" line="+145"/>
        <source>よこに してね</source>
        <extracomment>Under a picture of a phone turning on its side, on a phone held upright.</extracomment>
        <translation>Gira el teléfono</translation>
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
        <translation>De cada problema resuelto solo se guarda en este dispositivo la hora, el nombre del niño, el problema y su respuesta, los segundos que tardó, los intentos fallidos y cómo jugó; no se envía nada a ningún sitio y se puede borrar en esta página.</translation>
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
        <translation>Niños</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>子どもを追加</source>
        <translation>Añadir un niño</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>名前</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>絵</source>
        <translation>Dibujo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>子どもは30人までです。</source>
        <extracomment>Refused: the device keeps at most 30 children.</extracomment>
        <translation>Como máximo 30 niños.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>その名前は使えません。</source>
        <extracomment>Refused: that name is taken, or empty.</extracomment>
        <translation>Ese nombre no se puede usar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>今日</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>すべて</source>
        <translation>Todo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>まだ記録はありません。</source>
        <translation>Todavía no hay nada registrado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>もっと見る</source>
        <extracomment>Under the table when it shows only the newest rows.</extracomment>
        <translation>Ver más</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>割る数ごとの問題数と、答えまでの時間（中央値）</source>
        <extracomment>The chart&apos;s title.</extracomment>
        <translation>Problemas y tiempo mediano hasta la respuesta, por divisor</translation>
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
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>問題</source>
        <translation>Problema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>時間</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>置き直し</source>
        <extracomment>How many fruit were let go where they stayed on no plate.</extracomment>
        <translation>Fallos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>置き方</source>
        <extracomment>How the last fruit was placed.</extracomment>
        <translation>Cómo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>難しさ</source>
        <translation>Dificultad</translation>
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
        <translation>Ratón</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>タッチ</source>
        <translation>Táctil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>キー</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>スイッチ</source>
        <translation>Pulsador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>スクリーンリーダー</source>
        <translation>Lector de pantalla</translation>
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
        <translation>Se añadieron %1 problemas (%2 ya estaban).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>読み込めませんでした:</source>
        <extracomment>Before the first fault of a file that was refused.</extracomment>
        <translation>No se pudo importar:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>この子の記録を消す</source>
        <translation>Borrar el registro de este niño</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>すべての記録を消す</source>
        <translation>Borrar todo el registro</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 の記録と名前を消します。元に戻せません。消しますか？</source>
        <extracomment>Asked before a child&apos;s record goes: %1 is the child&apos;s name.</extracomment>
        <translation>¿Borrar el registro y el nombre de %1? No se puede deshacer.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>この端末のすべての記録と子どもを消します。元に戻せません。消しますか？</source>
        <translation>¿Borrar todos los registros y niños de este dispositivo? No se puede deshacer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>消す</source>
        <translation>Borrar</translation>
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
        <translation>¿Quién juega?</translation>
    </message>
</context>
</TS>
