<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Boxes</name>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>发生了意外错误。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Displays this help and exits.</source>
        <translation>显示此帮助并退出。</translation>
    </message>
    <message>
        <source>A puzzle game: turn every cell of the board into a green X.</source>
        <translation>一款益智游戏：把棋盘上的每个格子都变成绿色的 X。</translation>
    </message>
</context>
<context>
    <name>GameNotice</name>
    <message>
        <source>Please increase your display resolution to play with this field size!</source>
        <translation>要使用此棋盘大小进行游戏，请提高屏幕分辨率！</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>&amp;Super Easy  (3X3)</source>
        <extracomment>A level of the Difficulty Level menu, with its board&apos;s columns X rows; the blanks before the size are the game&apos;s own.</extracomment>
        <translation>超级简单(&amp;S)  (3X3)</translation>
    </message>
    <message>
        <source>&amp;Easy   (4X4)</source>
        <translation>简单(&amp;E)   (4X4)</translation>
    </message>
    <message>
        <source>&amp;Medium   (5X5)</source>
        <translation>中等(&amp;M)   (5X5)</translation>
    </message>
    <message>
        <source>&amp;Hard  (6X6)</source>
        <translation>困难(&amp;H)  (6X6)</translation>
    </message>
    <message>
        <source>&amp;Very Hard   (7X7)</source>
        <translation>非常困难(&amp;V)   (7X7)</translation>
    </message>
    <message>
        <source>S&amp;uper HUMAN   (8X8)</source>
        <extracomment>Beyond human: the capitals are the game&apos;s own.</extracomment>
        <translation>超人(&amp;U)   (8X8)</translation>
    </message>
    <message>
        <source>&amp;Genius  (9X9)</source>
        <translation>天才(&amp;G)  (9X9)</translation>
    </message>
    <message>
        <source>&amp;Phenomen  (10X10)</source>
        <extracomment>A phenomenon: a player of outstanding gift.</extracomment>
        <translation>奇才(&amp;P)  (10X10)</translation>
    </message>
    <message>
        <source>&amp;Impossible  (18X11)</source>
        <translation>不可能(&amp;I)  (18X11)</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <extracomment>The level whose size the player chooses.</extracomment>
        <translation>自定义(&amp;C)</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Play</source>
        <extracomment>The word drawn on the small picture (32×22 px) of the button that starts a new game, in big letters. It takes no &amp; letter: F2 starts a game. Keep it short: a long word is drawn too small and the English picture stays.</extracomment>
        <translation type="unfinished">开始</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <extracomment>The word drawn on the small picture (26×22 px) of the button that closes a dialog, as the desktop&apos;s OK. The letter after &amp; is underlined in the picture and Alt with it presses the button; it must differ from the other &amp; letters of each dialog showing it (the hall of fame shows it beside &quot;&amp;Clear&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <extracomment>The word drawn on the small picture (55×22 px) of the button that clears the whole hall of fame. The letter after &amp; is underlined in the picture and Alt with it presses the button; it must differ from the &amp; letter of &quot;&amp;Ok&quot;, which stands beside it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About...</source>
        <extracomment>The about box&apos;s title; the dots are the game&apos;s own.</extracomment>
        <translation>关于...</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <extracomment>The game&apos;s version number is 1.0 in every language.</extracomment>
        <translation>版本 1.0</translation>
    </message>
    <message>
        <source>Built with</source>
        <extracomment>Followed by a small heart picture, then &quot;by the Marvolet team&quot;.</extracomment>
        <translation>用满满的</translation>
    </message>
    <message>
        <source>heart</source>
        <extracomment>The small picture of a heart in the about box, read between &quot;Built with&quot; and &quot;by the Marvolet team&quot;.</extracomment>
        <translation>爱心</translation>
    </message>
    <message>
        <source>by the Marvolet team</source>
        <translation>打造 —— Marvolet 团队</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A screen reader&apos;s name for the button whose picture says &quot;Ok&quot;.</extracomment>
        <translation>确定</translation>
    </message>
    <message>
        <source>Close the about box</source>
        <translation>关闭“关于”对话框</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>green X, set</source>
        <extracomment>What a screen reader says of a cell showing the green X.</extracomment>
        <translation>绿色 X，已选中</translation>
    </message>
    <message>
        <source>red O, clear</source>
        <extracomment>What a screen reader says of a cell showing the red O.</extracomment>
        <translation>红色 O，未选中</translation>
    </message>
    <message>
        <source>Top bar</source>
        <translation>顶栏</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>The counter&apos;s value for a screen reader: the seconds of this game.</extracomment>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>Time of this game</source>
        <translation>本局用时</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>A screen reader&apos;s name for the button whose picture says &quot;Play&quot;; F2 presses it too.</extracomment>
        <translation>开始</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>开始新游戏</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>棋盘</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>游戏(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>新游戏(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Difficulty Level</source>
        <translation>难度级别(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Hall Of Fame</source>
        <translation>英雄榜(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>退出(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <extracomment>The help menu, named by its mnemonic question mark.</extracomment>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>Game &amp;Rules</source>
        <translation>游戏规则(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>目录(&amp;C)</translation>
    </message>
    <message>
        <source>Column %1, row %2</source>
        <extracomment>A cell of the board for a screen reader: its column and its row, counted from 1 at the top left.</extracomment>
        <translation>第 %1 列，第 %2 行</translation>
    </message>
    <message numerus="yes">
        <source>Board, solved in %n seconds</source>
        <translation>
            <numerusform>棋盘，用 %n 秒解开</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Choose Field Size</source>
        <translation>选择棋盘大小</translation>
    </message>
    <message>
        <source>Field Size</source>
        <translation>棋盘大小</translation>
    </message>
    <message>
        <source>Field Width</source>
        <translation>棋盘宽度</translation>
    </message>
    <message>
        <source>Field Height</source>
        <translation>棋盘高度</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A screen reader&apos;s name for the button whose picture says &quot;Ok&quot;.</extracomment>
        <translation>确定</translation>
    </message>
    <message>
        <source>Play on a board of this size</source>
        <translation>在这个大小的棋盘上游戏</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Hall Of Fame</source>
        <translation>英雄榜</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A screen reader&apos;s name for the button whose picture says &quot;Ok&quot;.</extracomment>
        <translation>确定</translation>
    </message>
    <message>
        <source>Close the hall of fame</source>
        <translation>关闭英雄榜</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>A screen reader&apos;s name for the button whose picture says &quot;Clear&quot;.</extracomment>
        <translation>清空</translation>
    </message>
    <message>
        <source>Clear the whole hall of fame</source>
        <translation>清空整个英雄榜</translation>
    </message>
    <message>
        <source>Do you really want to clear Hall of fame?</source>
        <translation>确实要清空英雄榜吗？</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>The time of a place in the hall of fame, for a screen reader.</extracomment>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>%1) %2, %3</source>
        <extracomment>A whole row of the hall of fame for a screen reader: %1 the place, %2 the name, %3 the time in seconds.</extracomment>
        <translation>第 %1 名：%2，%3</translation>
    </message>
</context>
<context>
    <name>THalls</name>
    <message>
        <source>it is damaged, and no copy of it could be kept beside it, so it is left as it is: %1</source>
        <extracomment>%1 is why the copy could not be made.</extracomment>
        <translation>该文件已损坏，且无法在它旁边保留一份副本，因此保持原样：%1</translation>
    </message>
    <message>
        <source>it was replaced by another file while it was saved</source>
        <translation>保存期间该文件被另一个文件替换了</translation>
    </message>
    <message>
        <source>Halls of fame file is corrupted. New file will be created right now!</source>
        <translation>英雄榜文件已损坏。现在将创建新文件！</translation>
    </message>
    <message>
        <source>Cannot read the hall of fame file %1: %2</source>
        <extracomment>%1 is the file&apos;s whole path in quotes, %2 why it cannot be read.</extracomment>
        <translation>无法读取英雄榜文件 %1：%2</translation>
    </message>
    <message>
        <source>Cannot write the hall of fame file %1: %2</source>
        <extracomment>%1 is the file&apos;s whole path in quotes, %2 why it cannot be written.</extracomment>
        <translation>无法写入英雄榜文件 %1：%2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>它是一个文件夹</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>another program is using it</source>
        <translation>另一个程序正在使用该文件</translation>
    </message>
    <message>
        <source>it is a link that another user made in a folder others can write, so it is not followed</source>
        <translation>它是其他用户在一个他人可写的文件夹中创建的链接，因此不予跟随</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>该文件是只读的</translation>
    </message>
    <message>
        <source>it was replaced by a link while it was saved</source>
        <translation>保存期间该文件被替换成了链接</translation>
    </message>
    <message>
        <source>it is a link to &quot;%1&quot;, which does not exist, so it is not followed</source>
        <extracomment>%1 is the path the link points to.</extracomment>
        <translation>它是指向“%1”的链接，而该目标不存在，因此不予跟随</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>This help topic cannot be found.</source>
        <translation>找不到此帮助主题。</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>目录(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>后退(&amp;B)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Marvolet Help</source>
        <translation>Marvolet 帮助</translation>
    </message>
</context>
<context>
    <name>TWinForm</name>
    <message>
        <source>Congratulations!!!</source>
        <extracomment>The title and heading of the box that a ranked win opens; the three marks are the game&apos;s own.</extracomment>
        <translation>恭喜！！！</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <translation>请输入您的名字：</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>A screen reader&apos;s name for the button whose picture says &quot;Ok&quot;.</extracomment>
        <translation>确定</translation>
    </message>
    <message>
        <source>Enter your name in the hall of fame</source>
        <translation>把您的名字记入英雄榜</translation>
    </message>
    <message>
        <source>You has been ranked as Number %1</source>
        <extracomment>%1 is the place earned in the level&apos;s five best, 1 to 5. The grammar is the game&apos;s own.</extracomment>
        <translation>您获得了第 %1 名</translation>
    </message>
    <message>
        <source>Your time is no longer among the five best.</source>
        <translation>您的用时已不在前五名之列。</translation>
    </message>
</context>
</TS>
