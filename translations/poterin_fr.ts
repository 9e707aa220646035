<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="ja">
<context>
    <name>Accessibility</name>
    <message>
        <location filename="../game/screen_reader.h" line="+59"/>
        <source>かんたん</source>
        <translation>Facile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ふつう</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>むずかしい</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>りんご</source>
        <translation>pomme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ドーナツ</source>
        <translation>beignet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>パフェ</source>
        <translation>coupe glacée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>エクレア</source>
        <translation>éclair</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>かき</source>
        <translation>kaki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>おにぎり</source>
        <translation>boulette de riz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>サンドイッチ</source>
        <translation>sandwich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>いちご</source>
        <translation>fraise</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>さらに のせる</source>
        <translation>Mettre sur l’assiette</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>こたえ: %1</source>
        <translation>Réponse : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1。たしかめ: %2</source>
        <translation>%1. On vérifie : %2</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>おとを けす</source>
        <translation>Couper le son</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>さら %1: %2 / %3（%4）</source>
        <translation>Assiette %1 : %2 / %3 (%4)</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>さら %1: %2 / %3</source>
        <translation>Assiette %1 : %2 / %3</translation>
    </message>
</context>
<context>
    <name>GrownUpsPage</name>
    <message>
        <location filename="../window/grown_ups_page.cpp" line="+265"/>
        <location filename="../window/tests/grown_ups_test.cpp" line="+346"/>
        <source>言語は次に起動したときから変わります。</source>
        <translation>La langue change au prochain démarrage du jeu.</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <location filename="../game/form.cpp" line="+14"/>
        <source>ぽてりん Ver0.00β&#x3000;2010.05.22 ぽてりん工房</source>
        <translation>Poterin Ver0.00β 2010.05.22 Atelier Poterin</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>おとを けす・だす（M）</source>
        <translation>Son oui ou non (M)</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>あまり</source>
        <extracomment>The remainder choice&apos;s heading; 8 letters reach the window&apos;s edge.</extracomment>
        <translatorcomment>The row writes &quot;19 : 5 = 3 reste 4&quot;: French primary schools write &quot;:&quot; for division and name the remainder &quot;reste&quot;; the check keeps &quot;×&quot;.</translatorcomment>
        <translation>Reste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>なし</source>
        <extracomment>The remainder choice&apos;s first answer, &quot;without&quot;; 5 letters fit.</extracomment>
        <translation>non</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>あり</source>
        <extracomment>The remainder choice&apos;s second answer, &quot;with&quot;; 5 letters fit.</extracomment>
        <translation>oui</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>式あり</source>
        <extracomment>On the button faces that show and hide the equation row: 8 letters at the most, or 10 drawn smaller.</extracomment>
        <translatorcomment>&quot;Calcul oui&quot;: &quot;Montrer le calcul&quot; is too long for the 10 letters of the face.</translatorcomment>
        <translation>Calcul oui</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>式なし</source>
        <extracomment>The same, on the face that hides the row.</extracomment>
        <translatorcomment>See &quot;Calcul oui&quot;.</translatorcomment>
        <translation>Calcul non</translation>
    </message>
    <message>
        <location filename="../game/settings.cpp" line="+413"/>
        <source>そのような設定はありません</source>
        <translation>ce réglage n’existe pas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>値がありません</source>
        <translation>aucune valeur donnée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>長すぎます</source>
        <translation>trop long</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>書き方が違います</source>
        <translation>pas écrit comme le réglage le demande</translation>
    </message>
    <message>
        <location filename="../game/record.cpp" line="+737"/>
        <source>ファイルが大きすぎます（50 MB まで）</source>
        <translation>le fichier est trop gros (50 Mo au plus)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ファイルが空です</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ぽてりんの記録のファイルではありません</source>
        <translation>ce n’est pas un fichier de suivi Poterin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ファイルが途中で切れています</source>
        <translation>le fichier s’arrête trop tôt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>JSON の書き方が違います</source>
        <translation>ce n’est pas du JSON valide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>新しい版のぽてりんで書かれたファイルです</source>
        <translation>le fichier vient d’une version plus récente de Poterin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>項目がありません</source>
        <translation>manquant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>知らない項目です</source>
        <translation>un champ que Poterin ne connaît pas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>同じ項目が2回あります</source>
        <translation>donné deux fois</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>値の種類が違います</source>
        <translation>mauvais type de valeur</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../game/settings.cpp" line="+2"/>
        <source>範囲の外です</source>
        <translation>hors des limites</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>商とあまりが割り算に合いません</source>
        <translation>le quotient et le reste ne vont pas avec la division</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>同じものが2回あります</source>
        <translation>apparaît deux fois</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>子どもの一覧にない名前です</source>
        <translation>un enfant absent de la liste des enfants</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>子どもが30人を超えます</source>
        <translation>plus de 30 enfants</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 問目</source>
        <extracomment>Where a fault is in a record file: the problem&apos;s number, from 1.</extracomment>
        <translation>problème %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 人目の子ども</source>
        <extracomment>Where a fault is in a record file: the child&apos;s number in its list, from 1.</extracomment>
        <translation>enfant %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 行目</source>
        <extracomment>Where a fault is in a file that cannot be read as JSON: its line, from 1.</extracomment>
        <translation>ligne %1</translation>
    </message>
    <message>
        <location filename="../game/settings.cpp" line="+2"/>
        <source>この組み合わせでは問題が作れません</source>
        <translation>aucun problème possible avec ces réglages</translation>
    </message>
    <message>
        <location filename="../game/settings.h" line="+166"/>
        <source>おうちの方・先生へ</source>
        <extracomment>The grown-up&apos;s page&apos;s title: for parents and teachers.</extracomment>
        <translation>Pour les parents et les enseignants</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>設定はこの端末の中だけに保存され、どこにも送信されません。</source>
        <extracomment>One sentence under the title: the settings stay on this computer or tablet.</extracomment>
        <translation>Les réglages restent sur cet appareil ; rien n’est envoyé.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>おうちの方・先生へ（3秒押し続けると開きます）</source>
        <extracomment>The version line&apos;s name for a screen reader: what holding it does.</extracomment>
        <translation>Pour les parents et les enseignants (appuyer 3 secondes pour ouvrir)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>閉じる</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>出題する割る数</source>
        <extracomment>Heading of the check boxes of the divisors a problem may have.</extracomment>
        <translation>Diviser par</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>商の範囲</source>
        <extracomment>Heading of the range of quotients, &quot;from … to …&quot;.</extracomment>
        <translation>Résultats (quotients)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>から</source>
        <translation>de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>まで</source>
        <translation>à</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>あまりのある問題</source>
        <translation>Problèmes avec un reste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>子どもが選ぶ</source>
        <translation>L’enfant choisit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>いつも出す</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>出さない</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>子どもが果物の絵を変えられる</source>
        <translation>L’enfant peut changer le dessin du fruit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>子どもが式を出したり消したりできる</source>
        <translation>L’enfant peut montrer et cacher le calcul</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>式を問題の始めから出す</source>
        <translation>Montrer le calcul dès le début de chaque problème</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>言語</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>この端末の言語</source>
        <translation>La langue de cet appareil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>子どもが設定を変えられないようにする</source>
        <translation>Verrouiller : l’enfant ne peut pas changer ces réglages</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>変更は次の問題から使われます。</source>
        <translation>Les changements comptent à partir du prochain problème.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>クラス用のリンク</source>
        <extracomment>Over the class link and its QR code, in the browser.</extracomment>
        <translation>Lien pour la classe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>コピー</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>コピーしました</source>
        <translation>Copié</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>この設定は端末の管理者が決めています。</source>
        <extracomment>Beside a setting that the computer&apos;s administrator fixed for every user.</extracomment>
        <translation>Fixé par l’administrateur de cet appareil.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>使われなかった設定:</source>
        <extracomment>Before the list of values that were not taken, each with its reason.</extracomment>
        <translation>Réglages non utilisés :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>スイッチで遊ぶ</source>
        <extracomment>Heading of how a child with one or two switches moves the ring.</extracomment>
        <translation>Jouer avec des contacteurs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>使わない</source>
        <translation>Non</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>スイッチ1つ（自動で進む）</source>
        <extracomment>One switch: the ring moves by itself, the switch chooses.</extracomment>
        <translation>Un contacteur (l’anneau avance tout seul)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>スイッチ2つ（スペースで進む）</source>
        <extracomment>Two switches: Space moves the ring, Enter chooses.</extracomment>
        <translation>Deux contacteurs (Espace fait avancer l’anneau)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>自動で進む間隔</source>
        <extracomment>Heading of how often the ring moves by itself.</extracomment>
        <translation>L’anneau avance toutes les</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1秒</source>
        <translation>1 seconde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2秒</source>
        <translation>2 secondes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3秒</source>
        <translation>3 secondes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4秒</source>
        <translation>4 secondes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>5秒</source>
        <translation>5 secondes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>画面の動き</source>
        <extracomment>Heading of how much moves on the screen.</extracomment>
        <translation>Mouvements à l’écran</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>通常</source>
        <translation>Normaux</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>少なくする</source>
        <extracomment>Less motion: a calm glow instead of flying stars, nothing glides.</extracomment>
        <translation>Réduits</translation>
    </message>
    <message>
        <location filename="../game/form.h" line="+145"/>
        <source>よこに してね</source>
        <extracomment>Under a picture of a phone turning on its side, on a phone held upright.</extracomment>
        <translation>Tourne ton téléphone</translation>
    </message>
    <message>
        <location filename="../game/record.h" line="+103"/>
        <source>みんな</source>
        <extracomment>The child chosen when no child has picked a picture: the whole class or family.</extracomment>
        <translation>Tout le monde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>解いた問題ごとに、日時・子どもの名前・問題と答え・かかった秒数・置き間違いの回数・操作の種類だけをこの端末に記録します。どこにも送信されず、この画面で消せます。</source>
        <extracomment>One sentence on the grown-up&apos;s page: what the record keeps and that it stays here.</extracomment>
        <translation>Pour chaque problème résolu, seuls l’heure, le prénom de l’enfant, le problème et sa réponse, le nombre de secondes, les essais manqués et la façon de jouer sont gardés sur cet appareil ; rien n’est envoyé nulle part, et cette page permet de tout effacer.</translation>
    </message>
</context>
<context>
    <name>game::record_words</name>
    <message>
        <location filename="../game/record_view.h" line="+89"/>
        <source>記録</source>
        <extracomment>Heading of the record&apos;s part of the grown-up&apos;s page.</extracomment>
        <translation>Suivi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>子ども</source>
        <extracomment>Heading of the list of children who play on this device.</extracomment>
        <translation>Enfants</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>子どもを追加</source>
        <translation>Ajouter un enfant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>名前</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>絵</source>
        <translation>Image</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>子どもは30人までです。</source>
        <extracomment>Refused: the device keeps at most 30 children.</extracomment>
        <translation>30 enfants au plus.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>その名前は使えません。</source>
        <extracomment>Refused: that name is taken, or empty.</extracomment>
        <translation>Ce prénom ne peut pas être utilisé.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>今日</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>すべて</source>
        <translation>Tout</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>まだ記録はありません。</source>
        <translation>Rien d’enregistré pour l’instant.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>もっと見る</source>
        <extracomment>Under the table when it shows only the newest rows.</extracomment>
        <translation>Voir plus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>割る数ごとの問題数と、答えまでの時間（中央値）</source>
        <extracomment>The chart&apos;s title.</extracomment>
        <translation>Problèmes et temps médian jusqu’à la réponse, par diviseur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>問題数</source>
        <translation>Problèmes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>秒（中央値）</source>
        <translation>Secondes (médiane)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>日時</source>
        <extracomment>Column headings of the table.</extracomment>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>問題</source>
        <translation>Problème</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>時間</source>
        <translation>Temps</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>置き直し</source>
        <extracomment>How many fruit were let go where they stayed on no plate.</extracomment>
        <translation>Ratés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>置き方</source>
        <extracomment>How the last fruit was placed.</extracomment>
        <translation>Mode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>難しさ</source>
        <translation>Difficulté</translation>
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
        <translation>Souris</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>タッチ</source>
        <translation>Tactile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>キー</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>スイッチ</source>
        <translation>Contacteur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>スクリーンリーダー</source>
        <translation>Lecteur d’écran</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>かんたん</source>
        <translation>Facile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ふつう</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>むずかしい</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSVで書き出す</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JSONで書き出す</source>
        <translation>Exporter en JSON</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JSONを読み込む</source>
        <translation>Importer un JSON</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1問を追加しました（%2問はすでにありました）。</source>
        <extracomment>After an import: how many problems were added and how many the record held already.</extracomment>
        <translation>%1 problèmes ajoutés (%2 y étaient déjà).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>読み込めませんでした:</source>
        <extracomment>Before the first fault of a file that was refused.</extracomment>
        <translation>Import impossible :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>この子の記録を消す</source>
        <translation>Effacer le suivi de cet enfant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>すべての記録を消す</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 の記録と名前を消します。元に戻せません。消しますか？</source>
        <extracomment>Asked before a child&apos;s record goes: %1 is the child&apos;s name.</extracomment>
        <translation>Effacer le suivi et le prénom de %1 ? C’est définitif.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>この端末のすべての記録と子どもを消します。元に戻せません。消しますか？</source>
        <translation>Effacer tous les suivis et tous les enfants de cet appareil ? C’est définitif.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>消す</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>やめる</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>だれが あそぶ？</source>
        <extracomment>The chooser&apos;s name for a screen reader, and its title, as the child reads it.</extracomment>
        <translation>Qui joue ?</translation>
    </message>
</context>
</TS>
