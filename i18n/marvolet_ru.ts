<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Boxes</name>
    <message>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Произошла непредвиденная ошибка.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>A puzzle game: turn every cell of the board into a green X.</source>
        <translation>Головоломка: превратите каждую клетку поля в зелёный X.</translation>
    </message>
</context>
<context>
    <name>GameNotice</name>
    <message>
        <source>Please increase your display resolution to play with this field size!</source>
        <translation>Увеличьте разрешение экрана, чтобы играть на поле такого размера!</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>&amp;Super Easy  (3X3)</source>
        <extracomment>A level of the Difficulty Level menu, with its board&apos;s columns X rows; the blanks before the size are the game&apos;s own.</extracomment>
        <translation>&amp;Элементарный  (3X3)</translation>
    </message>
    <message>
        <source>&amp;Easy   (4X4)</source>
        <translation>&amp;Лёгкий   (4X4)</translation>
    </message>
    <message>
        <source>&amp;Medium   (5X5)</source>
        <translation>&amp;Средний   (5X5)</translation>
    </message>
    <message>
        <source>&amp;Hard  (6X6)</source>
        <translation>&amp;Трудный  (6X6)</translation>
    </message>
    <message>
        <source>&amp;Very Hard   (7X7)</source>
        <translation>Очень тр&amp;удный   (7X7)</translation>
    </message>
    <message>
        <source>S&amp;uper HUMAN   (8X8)</source>
        <extracomment>Beyond human: the capitals are the game&apos;s own.</extracomment>
        <translation>С&amp;ВЕРХЧЕЛОВЕЧЕСКИЙ   (8X8)</translation>
    </message>
    <message>
        <source>&amp;Genius  (9X9)</source>
        <translation>&amp;Гений  (9X9)</translation>
    </message>
    <message>
        <source>&amp;Phenomen  (10X10)</source>
        <extracomment>A phenomenon: a player of outstanding gift.</extracomment>
        <translation>&amp;Феномен  (10X10)</translation>
    </message>
    <message>
        <source>&amp;Impossible  (18X11)</source>
        <translation>&amp;Невозможный  (18X11)</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <extracomment>The level whose size the player chooses.</extracomment>
        <translation>&amp;Особый</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Play</source>
        <extracomment>The word drawn on the small picture (32×22 px) of the button that starts a new game, in big letters. It takes no &amp; letter: F2 starts a game. Keep it short: a long word is drawn too small and the English picture stays.</extracomment>
        <translation>Играть</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <extracomment>The word drawn on the small picture (26×22 px) of the button that closes a dialog, as the desktop&apos;s OK. The letter after &amp; is underlined in the picture and Alt with it presses the button; it must differ from the other &amp; letters of each dialog showing it (the hall of fame shows it beside &quot;&amp;Clear&quot;).</extracomment>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <extracomment>The word drawn on the small picture (55×22 px) of the button that clears the whole hall of fame. The letter after &amp; is underlined in the picture and Alt with it presses the button; it must differ from the &amp; letter of &quot;&amp;Ok&quot;, which stands beside it.</extracomment>
        <translation>О&amp;чистить</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About...</source>
        <extracomment>The about box&apos;s title; the dots are the game&apos;s own.</extracomment>
        <translation>О программе...</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <extracomment>The game&apos;s version number is 1.0 in every language.</extracomment>
        <translation>Версия 1.0</translation>
    </message>
    <message>
        <source>Built with</source>
        <extracomment>Followed by a small heart picture, then &quot;by the Marvolet team&quot;.</extracomment>
        <translation>С</translation>
    </message>
    <message>
        <source>heart</source>
        <extracomment>The small picture of a heart in the about box, read between &quot;Built with&quot; and &quot;by the Marvolet team&quot;.</extracomment>
        <translation>любовью</translation>
    </message>
    <message>
        <source>by the Marvolet team</source>
        <translation>от команды Marvolet</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A screen reader&apos;s name for the button whose picture says &quot;Ok&quot;.</extracomment>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Close the about box</source>
        <translation>Закрыть окно «О программе»</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>green X, set</source>
        <extracomment>What a screen reader says of a cell showing the green X.</extracomment>
        <translation>зелёный X, отмечена</translation>
    </message>
    <message>
        <source>red O, clear</source>
        <extracomment>What a screen reader says of a cell showing the red O.</extracomment>
        <translation>красный O, пуста</translation>
    </message>
    <message>
        <source>Top bar</source>
        <translation>Верхняя панель</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>The counter&apos;s value for a screen reader: the seconds of this game.</extracomment>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>Time of this game</source>
        <translation>Время текущей игры</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>A screen reader&apos;s name for the button whose picture says &quot;Play&quot;; F2 presses it too.</extracomment>
        <translation>Играть</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Начать новую игру</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>&amp;Difficulty Level</source>
        <translation>&amp;Уровень сложности</translation>
    </message>
    <message>
        <source>&amp;Hall Of Fame</source>
        <translation>&amp;Зал славы</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <extracomment>The help menu, named by its mnemonic question mark.</extracomment>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>Game &amp;Rules</source>
        <translation>&amp;Правила игры</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <source>Column %1, row %2</source>
        <extracomment>A cell of the board for a screen reader: its column and its row, counted from 1 at the top left.</extracomment>
        <translation>Столбец %1, строка %2</translation>
    </message>
    <message numerus="yes">
        <source>Board, solved in %n seconds</source>
        <translation>
            <numerusform>Поле, решено за %n секунду</numerusform>
            <numerusform>Поле, решено за %n секунды</numerusform>
            <numerusform>Поле, решено за %n секунд</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Choose Field Size</source>
        <translation>Выбор размера поля</translation>
    </message>
    <message>
        <source>Field Size</source>
        <translation>Размер поля</translation>
    </message>
    <message>
        <source>Field Width</source>
        <translation>Ширина поля</translation>
    </message>
    <message>
        <source>Field Height</source>
        <translation>Высота поля</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A screen reader&apos;s name for the button whose picture says &quot;Ok&quot;.</extracomment>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Play on a board of this size</source>
        <translation>Играть на поле такого размера</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Hall Of Fame</source>
        <translation>Зал славы</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A screen reader&apos;s name for the button whose picture says &quot;Ok&quot;.</extracomment>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Close the hall of fame</source>
        <translation>Закрыть зал славы</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>A screen reader&apos;s name for the button whose picture says &quot;Clear&quot;.</extracomment>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Clear the whole hall of fame</source>
        <translation>Очистить весь зал славы</translation>
    </message>
    <message>
        <source>Do you really want to clear Hall of fame?</source>
        <translation>Вы действительно хотите очистить зал славы?</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>The time of a place in the hall of fame, for a screen reader.</extracomment>
        <translation>
            <numerusform>%n секунда</numerusform>
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
    <message>
        <source>%1) %2, %3</source>
        <extracomment>A whole row of the hall of fame for a screen reader: %1 the place, %2 the name, %3 the time in seconds.</extracomment>
        <translation>%1) %2, %3</translation>
    </message>
</context>
<context>
    <name>THalls</name>
    <message>
        <source>it is damaged, and no copy of it could be kept beside it, so it is left as it is: %1</source>
        <extracomment>%1 is why the copy could not be made.</extracomment>
        <translation>он повреждён, а сохранить рядом с ним копию не удалось, поэтому он оставлен как есть: %1</translation>
    </message>
    <message>
        <source>it was replaced by another file while it was saved</source>
        <translation>во время сохранения его заменил другой файл</translation>
    </message>
    <message>
        <source>Halls of fame file is corrupted. New file will be created right now!</source>
        <translation>Файл зала славы повреждён. Сейчас будет создан новый файл!</translation>
    </message>
    <message>
        <source>Cannot read the hall of fame file %1: %2</source>
        <extracomment>%1 is the file&apos;s whole path in quotes, %2 why it cannot be read.</extracomment>
        <translation>Не удаётся прочитать файл зала славы %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the hall of fame file %1: %2</source>
        <extracomment>%1 is the file&apos;s whole path in quotes, %2 why it cannot be written.</extracomment>
        <translation>Не удаётся записать файл зала славы %1: %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>another program is using it</source>
        <translation>он занят другой программой</translation>
    </message>
    <message>
        <source>it is a link that another user made in a folder others can write, so it is not followed</source>
        <translation>это ссылка, которую создал другой пользователь в папке, открытой для записи всем, поэтому переход по ней не выполняется</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>файл доступен только для чтения</translation>
    </message>
    <message>
        <source>it was replaced by a link while it was saved</source>
        <translation>во время сохранения его заменила ссылка</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, which does not exist, so it is not followed</source>
        <extracomment>%1 is the path the link points to.</extracomment>
        <translation>это ссылка на несуществующий объект «%1», поэтому переход по ней не выполняется</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>This help topic cannot be found.</source>
        <translation>Этот раздел справки не найден.</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Marvolet Help</source>
        <translation>Справка Marvolet</translation>
    </message>
</context>
<context>
    <name>TWinForm</name>
    <message>
        <source>Congratulations!!!</source>
        <extracomment>The title and heading of the box that a ranked win opens; the three marks are the game&apos;s own.</extracomment>
        <translation>Поздравляем!!!</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <translation>Введите своё имя:</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A screen reader&apos;s name for the button whose picture says &quot;Ok&quot;.</extracomment>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Enter your name in the hall of fame</source>
        <translation>Внести своё имя в зал славы</translation>
    </message>
    <message>
        <source>You has been ranked as Number %1</source>
        <extracomment>%1 is the place earned in the level&apos;s five best, 1 to 5. The grammar is the game&apos;s own.</extracomment>
        <translation>Вы заняли %1-е место</translation>
    </message>
    <message>
        <source>Your time is no longer among the five best.</source>
        <translation>Ваше время больше не входит в пятёрку лучших.</translation>
    </message>
</context>
</TS>
