<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AboutBox</name>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>“永”字八法，汉字的基本笔法尽在其中：</source>
        <translation>The eight strokes of “永”: every basic stroke of Chinese writing is in it:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>        本软件共收录了GB2312-1980国标字符集里的6763个汉字，以及《通用规范汉字表》里的另外210个汉字，适合学前儿童及上小学的小朋友学习汉字及拼音字母。
        为适用更多的使用环境，针对软件进行优化设计，如：在家的小朋友在大人的陪同下直接打开软件学习，辅导老师可保存笔顺为图片使用Office软件进行整理使用，多媒体教室可以使用全屏模式让笔顺以满屏方式显示，出版社可保存笔顺为高分辨率（300dpi或600dpi）图片方便排版印刷等。</source>
        <translation>        This program holds the 6763 characters of the GB2312-1980 national character set and the 210 further characters of the Table of General Standard Chinese Characters, for preschool and primary-school children learning Chinese characters and the pinyin letters.
        It is made for many settings: children at home open it and learn with a grown-up, teachers save stroke orders as pictures to arrange in office programs, multimedia classrooms show the stroke order across the whole screen in full-screen mode, and publishers save stroke orders as high-resolution pictures (300 or 600 dpi) for typesetting and printing.</translation>
    </message>
    <message>
        <source>读音录音：Chen Wang（音节）、Yue Tan（词语），来自 audio-cmn，依 CC BY-SA 许可使用。</source>
        <translation>Recorded voice: Chen Wang (syllables), Yue Tan (words), from audio-cmn, used under CC BY-SA.</translation>
    </message>
</context>
<context>
    <name>BatchExportDialog</name>
    <message>
        <source>批量导出汉字笔顺</source>
        <translation>Export stroke orders</translation>
    </message>
    <message>
        <source>自定义汉字</source>
        <translation>Characters of my own</translation>
    </message>
    <message>
        <source>全部汉字（6763个）</source>
        <translation>All characters (6763)</translation>
    </message>
    <message>
        <source>通用规范一级字（3500个）</source>
        <translation>Level 1 of the Table of General Standard Chinese Characters (3500)</translation>
    </message>
    <message>
        <source>通用规范汉字</source>
        <translation>Table of General Standard Chinese Characters</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>图片文件名</source>
        <translation>Picture file names</translation>
    </message>
    <message>
        <source>请先在软件主界面上设置好参数再导出哦！</source>
        <translation>Set up the pictures in the main window first, then export!</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>保存目录：</source>
        <translation>Save in:</translation>
    </message>
    <message>
        <source>请选择保存目录！</source>
        <translation>Please choose a folder to save in!</translation>
    </message>
    <message>
        <source>没有可导出的汉字。</source>
        <translation>There are no characters to export.</translation>
    </message>
    <message>
        <source>已停止：已导出%1个，共%2个。</source>
        <translation>Stopped: %1 of %2 exported.</translation>
    </message>
    <message>
        <source>导出完毕！</source>
        <translation>Export finished!</translation>
    </message>
    <message>
        <source>导出完毕，但有%1个文件没有写入。</source>
        <translation>Export finished, but %1 files were not written.</translation>
    </message>
    <message>
        <source>
有%1个文件没有写入。</source>
        <translation>
%1 files were not written.</translation>
    </message>
    <message>
        <source>
第一个：%1</source>
        <translation>
The first: %1</translation>
    </message>
    <message>
        <source>通用规范汉字（%1个）</source>
        <translation>Table of General Standard Chinese Characters (%1)</translation>
    </message>
    <message>
        <source>批量导出</source>
        <translation>Export many</translation>
    </message>
    <message>
        <source>批量导出正在进行，确定要停止吗？</source>
        <translation>An export is still running. Stop it?</translation>
    </message>
</context>
<context>
    <name>Choices</name>
    <message>
        <source>单面</source>
        <translation>One side</translation>
    </message>
    <message>
        <source>双面</source>
        <translation>Both sides</translation>
    </message>
    <message>
        <source>动画演示</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>逐笔显示</source>
        <translation>Stroke by stroke</translation>
    </message>
    <message>
        <source>以字本身命名</source>
        <translation>By the character itself</translation>
    </message>
    <message>
        <source>以字的Unicode码命名</source>
        <translation>By its Unicode code</translation>
    </message>
    <message>
        <source>英文字母</source>
        <translation>Letters</translation>
    </message>
    <message>
        <source>数字</source>
        <translation>Digits</translation>
    </message>
    <message>
        <source>1位数</source>
        <translation>1 digit</translation>
    </message>
    <message>
        <source>2位数</source>
        <translation>2 digits</translation>
    </message>
    <message>
        <source>宽松</source>
        <translation>Lenient</translation>
    </message>
    <message>
        <source>标准</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>严格</source>
        <translation>Strict</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>田字格</source>
        <translation>Tian grid (田)</translation>
    </message>
    <message>
        <source>米字格</source>
        <translation>Mi grid (米)</translation>
    </message>
    <message>
        <source>外实里虚</source>
        <translation>Solid frame, dashed inside</translation>
    </message>
    <message>
        <source>外实里实</source>
        <translation>Solid frame, solid inside</translation>
    </message>
    <message>
        <source>外虚里虚</source>
        <translation>Dashed frame, dashed inside</translation>
    </message>
    <message>
        <source>慢</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>中</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>快</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>跟随式</source>
        <translation>Following</translation>
    </message>
    <message>
        <source>笔画式</source>
        <translation>Stroke</translation>
    </message>
    <message>
        <source>描红</source>
        <translation>Tracing</translation>
    </message>
    <message>
        <source>查询笔顺</source>
        <translation>Stroke order</translation>
    </message>
    <message>
        <source>书写练习</source>
        <translation>Writing practice</translation>
    </message>
    <message>
        <source>看范字</source>
        <translation>With the model</translation>
    </message>
    <message>
        <source>默写</source>
        <translation>From memory</translation>
    </message>
    <message>
        <source>听写</source>
        <translation>Dictation</translation>
    </message>
    <message>
        <source>每页2张</source>
        <translation>2 a page</translation>
    </message>
    <message>
        <source>每页4张</source>
        <translation>4 a page</translation>
    </message>
    <message>
        <source>每页6张</source>
        <translation>6 a page</translation>
    </message>
    <message>
        <source>字帖</source>
        <translation>Practice sheet</translation>
    </message>
    <message>
        <source>生字卡</source>
        <translation>Character cards</translation>
    </message>
    <message>
        <source>整页</source>
        <translation>Whole page</translation>
    </message>
    <message>
        <source>页宽</source>
        <translation>Page width</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
</context>
<context>
    <name>CopybookPageView</name>
    <message>
        <source>页码</source>
        <translation>Page number</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>图片类型</source>
        <translation>Picture type</translation>
    </message>
    <message>
        <source>分辨率dpi</source>
        <translation>Resolution (dpi)</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>导出PDF</source>
        <translation>Export PDF</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>打印字帖（Ctrl+P）</source>
        <translation>Print the copybook (Ctrl+P)</translation>
    </message>
    <message>
        <source>预览的大小：整页、页宽或原大（Ctrl+滚轮，Ctrl+0 原大）</source>
        <translation>How large the preview shows the page: whole page, page width or actual size (Ctrl+wheel; Ctrl+0 actual size)</translation>
    </message>
</context>
<context>
    <name>CopybookTab</name>
    <message>
        <source>已略过：</source>
        <translation>Left out:</translation>
    </message>
    <message>
        <source>共：%1 页A4纸</source>
        <translation>Total: %1 A4 pages</translation>
    </message>
    <message>
        <source>把整本字帖保存为一个PDF文件，放大后字迹依然清晰</source>
        <translation>Save the whole copybook as one PDF file that stays sharp when enlarged</translation>
    </message>
    <message>
        <source>汉字位置微调</source>
        <translation>Fine position of the characters</translation>
    </message>
    <message>
        <source>X轴（左）：</source>
        <translation>X (left):</translation>
    </message>
    <message>
        <source>Y轴（上）：</source>
        <translation>Y (up):</translation>
    </message>
    <message>
        <source>拼音</source>
        <translation>Pinyin</translation>
    </message>
    <message>
        <source>每行格子上方加四线三格，写上汉字的拼音</source>
        <translation>Put a four-line band with the characters&apos; pinyin above every row of cells</translation>
    </message>
    <message>
        <source>笔顺</source>
        <translation>Stroke order</translation>
    </message>
    <message>
        <source>每个字前加一行小格，一笔一笔写出这个字</source>
        <translation>Put a row of small cells before every character, building it up stroke by stroke</translation>
    </message>
    <message>
        <source>显示笔画名称</source>
        <translation>Show stroke names</translation>
    </message>
    <message>
        <source>词语练习</source>
        <translation>Practise words</translation>
    </message>
    <message>
        <source>用空格或标点隔开的词语整个练习</source>
        <translation>Practise the words set apart by spaces or punctuation as a whole</translation>
    </message>
    <message>
        <source>姓名行</source>
        <translation>Name line</translation>
    </message>
    <message>
        <source>每页顶部加“姓名 班级 日期”一行</source>
        <translation>Put a line for “name, class, date” at the top of every page</translation>
    </message>
    <message>
        <source>标题（可不填）</source>
        <translation>Title (optional)</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>这些字符没有笔画数据，字帖里不练习它们。</source>
        <translation>These characters have no stroke data; the copybook does not practise them.</translation>
    </message>
    <message>
        <source>首字字范颜色</source>
        <translation>Colour of the model character</translation>
    </message>
    <message>
        <source>描红汉字的颜色</source>
        <translation>Colour of the characters to trace</translation>
    </message>
    <message>
        <source>%1行</source>
        <translation>%1 row(s)</translation>
    </message>
    <message>
        <source>首字范</source>
        <translation>Model first</translation>
    </message>
    <message>
        <source>显示页码</source>
        <translation>Page numbers</translation>
    </message>
    <message>
        <source>版面类型</source>
        <translation>Page layout</translation>
    </message>
    <message>
        <source>排版</source>
        <translation>Printing</translation>
    </message>
    <message>
        <source>装饰边框</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>框颜色：</source>
        <translation>Grid colour:</translation>
    </message>
    <message>
        <source>请输入汉字：</source>
        <translation>Type characters:</translation>
    </message>
    <message>
        <source>第</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>页</source>
        <translation> </translation>
    </message>
    <message>
        <source>字颜色：</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>描红色：</source>
        <translation>Tracing colour:</translation>
    </message>
    <message>
        <source>每个字：</source>
        <translation>Per character:</translation>
    </message>
    <message>
        <source>描红：</source>
        <translation>Tracing:</translation>
    </message>
    <message>
        <source>没有可练习的汉字。</source>
        <translation>There are no characters to practise.</translation>
    </message>
    <message>
        <source>把每一页保存为图片（Ctrl+S）</source>
        <translation>Save every page as a picture (Ctrl+S)</translation>
    </message>
    <message>
        <source>A4整版</source>
        <translation>Whole A4 page</translation>
    </message>
    <message>
        <source>A4两版</source>
        <translation>Two on A4</translation>
    </message>
    <message>
        <source>A4三版</source>
        <translation>Three on A4</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>磁盘空间不足</source>
        <translation>no space left on device</translation>
    </message>
    <message>
        <source>磁盘配额已用完</source>
        <translation>disk quota exceeded</translation>
    </message>
    <message>
        <source>文件太大，超出了允许的大小</source>
        <translation>file too large</translation>
    </message>
    <message>
        <source>文件夹不存在</source>
        <translation>no such folder</translation>
    </message>
    <message>
        <source>路径中有一项不是文件夹</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>这是一个文件夹，不是文件</source>
        <translation>this is a folder, not a file</translation>
    </message>
    <message>
        <source>没有写入权限</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>只读文件系统</source>
        <translation>read-only file system</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>file name too long</translation>
    </message>
    <message>
        <source>读写设备出错</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>文件已存在</source>
        <translation>file exists</translation>
    </message>
    <message>
        <source>打开的文件太多</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>文件写入出错（%1，错误号%2）</source>
        <translation>file write error (%1, error number %2)</translation>
    </message>
    <message>
        <source>部首：%1</source>
        <translation>Radical: %1</translation>
    </message>
    <message>
        <source>笔画：%1</source>
        <translation>Strokes: %1</translation>
    </message>
    <message>
        <source>第%1笔：%2</source>
        <translation>stroke %1: %2</translation>
    </message>
    <message>
        <source>暂时不能读取笔画数据！</source>
        <translation>No stroke data can be read for this character!</translation>
    </message>
    <message>
        <source>“%1”暂时不能读取笔画数据！</source>
        <translation>“%1” has no stroke data!</translation>
    </message>
    <message>
        <source>空格</source>
        <translation>space</translation>
    </message>
    <message>
        <source>内置资源“%1”已损坏：%2</source>
        <translation>The built-in resource “%1” is damaged: %2</translation>
    </message>
    <message>
        <source>找不到内置资源“%1”。</source>
        <translation>The built-in resource “%1” is missing.</translation>
    </message>
    <message>
        <source>应有%1个汉字</source>
        <translation>it should hold %1 characters</translation>
    </message>
    <message>
        <source>汉字未按编码排序</source>
        <translation>the characters are not in code order</translation>
    </message>
    <message>
        <source>第%1行“%2”不合格式</source>
        <translation>line %1 (“%2”) is malformed</translation>
    </message>
    <message>
        <source>应有%1行</source>
        <translation>it should have %1 lines</translation>
    </message>
    <message>
        <source>不是以CR LF结尾的UTF-8文本</source>
        <translation>it is no UTF-8 text of CR LF lines</translation>
    </message>
    <message>
        <source>应有三行，各%1、%2、%3个汉字</source>
        <translation>it should have three lines of %1, %2 and %3 characters</translation>
    </message>
    <message>
        <source>文件太短</source>
        <translation>the file is too short</translation>
    </message>
    <message>
        <source>表目录不完整</source>
        <translation>the table directory is incomplete</translation>
    </message>
    <message>
        <source>表“%1”超出了文件</source>
        <translation>table “%1” runs past the end of the file</translation>
    </message>
    <message>
        <source>表“%1”与其他表重叠</source>
        <translation>table “%1” overlaps another table</translation>
    </message>
    <message>
        <source>head表太短</source>
        <translation>the head table is too short</translation>
    </message>
    <message>
        <source>表“%1”的校验和不符</source>
        <translation>the checksum of table “%1” does not match</translation>
    </message>
    <message>
        <source>整个文件的校验和不符</source>
        <translation>the checksum of the whole file does not match</translation>
    </message>
    <message>
        <source>无法创建文件夹 %1</source>
        <translation>Cannot make the folder %1</translation>
    </message>
    <message>
        <source>无法创建文件夹 %1：%2</source>
        <translation>Cannot make the folder %1: %2</translation>
    </message>
    <message>
        <source>%1 是一个文件，不是文件夹，无法存放打印用的页面图片。请移走或改名这个文件。</source>
        <translation>%1 is a file, not a folder, and cannot hold the pages for printing. Please move or rename that file.</translation>
    </message>
    <message>
        <source>无法限制文件夹 %1 的访问权限。</source>
        <translation>Cannot restrict the access to the folder %1.</translation>
    </message>
    <message>
        <source>%1 不是本用户自己的文件夹，拒绝使用。</source>
        <translation>%1 is not this user&apos;s own folder and is not used.</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>这是一个文件，不是文件夹</source>
        <translation>it is a file, not a folder</translation>
    </message>
    <message>
        <source>这是别的用户放在共享文件夹里的链接，为了安全不写入</source>
        <translation>a link another user put in a shared folder; not followed, for safety</translation>
    </message>
    <message>
        <source>%1 是别的用户放在共享文件夹里的链接，为了安全不写入</source>
        <translation>%1 is a link another user put in a shared folder; not followed, for safety</translation>
    </message>
    <message>
        <source>这不是普通文件（是设备、管道或套接字），不能覆盖</source>
        <translation>not a regular file (a device, pipe or socket); not replaced</translation>
    </message>
    <message>
        <source>动画是空的，没有可保存的画面。</source>
        <translation>The animation is empty: there is nothing to save.</translation>
    </message>
    <message>
        <source>图片太大（%1×%2像素），请减小“字号”、调整“每行个数”或选择较低的分辨率。</source>
        <translation>The picture is too large (%1×%2 pixels): please lower the “Size”, change “Per row” or choose a lower resolution.</translation>
    </message>
    <message>
        <source>内存不足，无法生成%1×%2像素的图片。</source>
        <translation>Not enough memory for a picture of %1×%2 pixels.</translation>
    </message>
    <message>
        <source>内存不足，无法保存图片。</source>
        <translation>Not enough memory to save the picture.</translation>
    </message>
    <message>
        <source>第%1页：%2</source>
        <translation>page %1: %2</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>没有可写的页面。</source>
        <translation>There are no pages to write.</translation>
    </message>
    <message>
        <source>无法生成PDF。</source>
        <translation>Cannot make the PDF.</translation>
    </message>
    <message>
        <source>无法生成PDF的第%1页。</source>
        <translation>Cannot make page %1 of the PDF.</translation>
    </message>
    <message>
        <source>有页面没能画完整</source>
        <translation>a page could not be drawn whole</translation>
    </message>
    <message>
        <source>声母</source>
        <translation>Initials</translation>
    </message>
    <message>
        <source>韵母</source>
        <translation>Finals</translation>
    </message>
    <message>
        <source>整体认读</source>
        <translation>Whole syllables</translation>
    </message>
    <message>
        <source>内置字体“%1”已损坏，无法载入。</source>
        <translation>The built-in font “%1” is damaged and cannot be loaded.</translation>
    </message>
    <message>
        <source>内置字体“%1”已损坏：缺少“%2”的字形。</source>
        <translation>The built-in font “%1” is damaged: it has no glyph for “%2”.</translation>
    </message>
    <message>
        <source>写反了</source>
        <translation>The wrong way round</translation>
    </message>
    <message>
        <source>笔顺不对，先写第%1笔</source>
        <translation>Not the next stroke: stroke %1 comes first</translation>
    </message>
    <message>
        <source>位置不对</source>
        <translation>Not in the right place</translation>
    </message>
    <message>
        <source>这一笔太短了</source>
        <translation>This stroke is too short</translation>
    </message>
    <message>
        <source>这一笔太长了</source>
        <translation>This stroke is too long</translation>
    </message>
    <message>
        <source>这一笔要带钩</source>
        <translation>This stroke ends in a hook</translation>
    </message>
    <message>
        <source>撇要向左下撇出</source>
        <translation>A 撇 sweeps down to the left</translation>
    </message>
    <message>
        <source>这是一笔，不要分开写</source>
        <translation>This is one stroke: do not lift the pen</translation>
    </message>
    <message>
        <source>%1是一笔，不要分开写</source>
        <translation>%1 is one stroke: do not lift the pen</translation>
    </message>
    <message>
        <source>这是两笔，要分开写</source>
        <translation>These are two strokes: lift the pen between them</translation>
    </message>
    <message>
        <source>点要斜着写</source>
        <translation>A dot slants</translation>
    </message>
    <message>
        <source>再试一次</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>第%1笔这样写，照着写一遍</source>
        <translation>Stroke %1 is written like this: now write it</translation>
    </message>
    <message>
        <source>组词：%1</source>
        <translation>Words: %1</translation>
    </message>
    <message>
        <source>%1 %2 次</source>
        <translation>%1 (%2×)</translation>
    </message>
    <message>
        <source>（没有）</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>最多 %1 分钟</source>
        <translation>Up to %1 min</translation>
    </message>
    <message>
        <source>学习报告：%1</source>
        <translation>Learning report: %1</translation>
    </message>
    <message>
        <source>学过的字：%1&#x3000;已学会：%2</source>
        <translation>Characters met: %1    Learned: %2</translation>
    </message>
    <message>
        <source>今天要复习：%1&#x3000;本周要复习：%2</source>
        <translation>To review today: %1    This week: %2</translation>
    </message>
    <message>
        <source>近30天默写 %1 次，记住了 %2%</source>
        <translation>Last 30 days: %1 written from memory, %2% remembered</translation>
    </message>
    <message>
        <source>近30天没有默写</source>
        <translation>Nothing written from memory in the last 30 days</translation>
    </message>
    <message>
        <source>每天练习时间（近%1天）</source>
        <translation>Practice time per day (last %1 days)</translation>
    </message>
    <message>
        <source>写错最多的字：%1</source>
        <translation>Most missed characters: %1</translation>
    </message>
    <message>
        <source>写错最多的笔画：%1</source>
        <translation>Most missed strokes: %1</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1，%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>全部学习者</source>
        <translation>All learners</translation>
    </message>
    <message>
        <source>班级：%1</source>
        <translation>Class: %1</translation>
    </message>
    <message>
        <source>学习者</source>
        <translation>Learner</translation>
    </message>
    <message>
        <source>班级</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>已学会</source>
        <translation>Learned</translation>
    </message>
    <message>
        <source>写错最多的字</source>
        <translation>Characters missed most</translation>
    </message>
    <message>
        <source>今日复习</source>
        <translation>Today’s review</translation>
    </message>
    <message>
        <source>30天记住</source>
        <translation>Retention (30 days)</translation>
    </message>
</context>
<context>
    <name>FolderChooser</name>
    <message>
        <source>选择文件夹</source>
        <translation>Choose a folder</translation>
    </message>
</context>
<context>
    <name>FontList</name>
    <message>
        <source>楷体（默认）</source>
        <translation>Kaiti (default)</translation>
    </message>
</context>
<context>
    <name>FullScreenWindow</name>
    <message>
        <source>全屏模式</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>请输入汉字：</source>
        <translation>Type a character:</translation>
    </message>
    <message>
        <source>查笔顺</source>
        <translation>Look up</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>显示笔画序号</source>
        <translation>Stroke numbers</translation>
    </message>
    <message>
        <source>上一个</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>退出全屏（ESC）</source>
        <translation>Leave full screen (Esc)</translation>
    </message>
</context>
<context>
    <name>LearningTab</name>
    <message>
        <source>名字</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>班级（可不填）</source>
        <translation>Class (optional)</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>改名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>移除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>勾选的课文按顺序提供新字</source>
        <translation>New characters come from the checked lessons, in order</translation>
    </message>
    <message>
        <source>课文题目</source>
        <translation>Lesson title</translation>
    </message>
    <message>
        <source>课文（可直接粘贴）</source>
        <translation>Lesson text (paste it here)</translation>
    </message>
    <message>
        <source>添加课文</source>
        <translation>Add lesson</translation>
    </message>
    <message>
        <source>导入课文…</source>
        <translation>Import lessons…</translation>
    </message>
    <message>
        <source>UTF-8 文本文件，每行“题目&lt;Tab&gt;课文”</source>
        <translation>A UTF-8 text file, one “title&lt;Tab&gt;text” per line</translation>
    </message>
    <message>
        <source>今日复习</source>
        <translation>Today’s review</translation>
    </message>
    <message>
        <source>学习报告</source>
        <translation>Learning report</translation>
    </message>
    <message>
        <source>听写</source>
        <translation>Dictation</translation>
    </message>
    <message>
        <source>错字本</source>
        <translation>Mistakes</translation>
    </message>
    <message>
        <source>写错最多的字做成字帖，带拼音和笔顺</source>
        <translation>A copybook of the most missed characters, with pinyin and stroke order</translation>
    </message>
    <message>
        <source>听写选中的课文里的词</source>
        <translation>Dictate the words of the selected lesson</translation>
    </message>
    <message>
        <source>再写写错的词</source>
        <translation>Write the missed words again</translation>
    </message>
    <message>
        <source>学习者</source>
        <translation>Learners</translation>
    </message>
    <message>
        <source>每天新字</source>
        <translation>New characters a day</translation>
    </message>
    <message>
        <source>课文</source>
        <translation>Lessons</translation>
    </message>
    <message>
        <source>学习记录</source>
        <translation>Learning record</translation>
    </message>
    <message>
        <source>留下这个文件，另建新的记录</source>
        <translation>Keep this file and start a new record</translation>
    </message>
    <message>
        <source>只读打开</source>
        <translation>Open read-only</translation>
    </message>
    <message>
        <source>不记录</source>
        <translation>Don’t record</translation>
    </message>
    <message>
        <source>没有学习记录：练习照常进行，但不记录。</source>
        <translation>No learning record: practice works as usual but is not recorded.</translation>
    </message>
    <message>
        <source>学习记录：%1%2</source>
        <translation>Learning record: %1%2</translation>
    </message>
    <message>
        <source>（只读）</source>
        <translation> (read-only)</translation>
    </message>
    <message>
        <source>（不记录）</source>
        <translation>(Don’t record)</translation>
    </message>
    <message>
        <source>不记录练习</source>
        <translation>Practice is not recorded</translation>
    </message>
    <message>
        <source>移除学习者</source>
        <translation>Remove learner</translation>
    </message>
    <message>
        <source>移除 %1？记录仍然保留，可以用“恢复”找回。</source>
        <translation>Remove %1? The record is kept and can be brought back with “Restore”.</translation>
    </message>
    <message>
        <source>先导出再移除…</source>
        <translation>Export first, then remove…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>导出学习记录</source>
        <translation>Export learning record</translation>
    </message>
    <message>
        <source>无法写入 %1：%2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>没有移除的学习者。</source>
        <translation>No learner has been removed.</translation>
    </message>
    <message>
        <source>恢复学习者</source>
        <translation>Restore learner</translation>
    </message>
    <message>
        <source>导入课文</source>
        <translation>Import lessons</translation>
    </message>
    <message>
        <source>文本文件 (*.txt);;所有文件 (*)</source>
        <translation>Text files (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>无法读取 %1：%2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <source>今天的字都写完了</source>
        <translation>All of today’s characters are done</translation>
    </message>
    <message>
        <source>今天还剩 %1 个字</source>
        <translation>Characters left today: %1</translation>
    </message>
    <message>
        <source>请先在课文里选一课。</source>
        <translation>Select a lesson first.</translation>
    </message>
    <message>
        <source>听写完了</source>
        <translation>Dictation finished</translation>
    </message>
    <message>
        <source>全对了！</source>
        <translation>All correct!</translation>
    </message>
    <message>
        <source>听写：第 %1 个词，共 %2 个</source>
        <translation>Dictation: word %1 of %2</translation>
    </message>
    <message>
        <source>（第 %1 个字）</source>
        <translation> (character %1)</translation>
    </message>
    <message>
        <source>还没有写错的字。</source>
        <translation>No characters have been missed yet.</translation>
    </message>
    <message>
        <source>正在记录：%1</source>
        <translation>Recording: %1</translation>
    </message>
    <message>
        <source>写错的词：%1</source>
        <translation>Missed words: %1</translation>
    </message>
    <message>
        <source>班级概览</source>
        <translation>Class overview</translation>
    </message>
    <message>
        <source>所选学习者的班级里每个人的进度；不选学习者时是全部学习者</source>
        <translation>The progress of everyone in the chosen learner&apos;s class; of all learners when none is chosen</translation>
    </message>
    <message>
        <source>导出…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>所选学习者的记录存为 JSON 文件；不选学习者时导出全部</source>
        <translation>Saves the chosen learner&apos;s record as a JSON file; all learners when none is chosen</translation>
    </message>
    <message>
        <source>导入…</source>
        <translation>Import…</translation>
    </message>
    <message>
        <source>从导出的 JSON 文件加入学习者和课文</source>
        <translation>Adds the learners and lessons of an exported JSON file</translation>
    </message>
    <message>
        <source>保存笔迹</source>
        <translation>Keep ink</translation>
    </message>
    <message>
        <source>每一笔的笔迹随记录保存，家长可以回看</source>
        <translation>Each stroke is kept as written, so that a parent can replay it</translation>
    </message>
    <message>
        <source>学习记录.json</source>
        <translation>learning-record.json</translation>
    </message>
    <message>
        <source>已导出到 %1</source>
        <translation>Exported to %1</translation>
    </message>
    <message>
        <source>导入学习记录</source>
        <translation>Import learning record</translation>
    </message>
    <message>
        <source>JSON 文件 (*.json);;所有文件 (*)</source>
        <translation>JSON files (*.json);;All files (*)</translation>
    </message>
    <message>
        <source>%1 不是导出的学习记录。</source>
        <translation>%1 is not an exported learning record.</translation>
    </message>
    <message>
        <source>已导入 %1</source>
        <translation>Imported %1</translation>
    </message>
</context>
<context>
    <name>LetterChartWindow</name>
    <message>
        <source>英文字母书写顺序图</source>
        <translation>Writing order of the letters</translation>
    </message>
</context>
<context>
    <name>LetterCopybookTab</name>
    <message>
        <source>共：%1 页</source>
        <translation>Total: %1 pages</translation>
    </message>
    <message>
        <source>把整本字帖保存为一个PDF文件，放大打印也清晰</source>
        <translation>Save the whole copybook as one PDF file that prints sharp even enlarged</translation>
    </message>
    <message>
        <source>字帖类型</source>
        <translation>Copybook of</translation>
    </message>
    <message>
        <source>位数</source>
        <translation>Digits</translation>
    </message>
    <message>
        <source>英文字母书写顺序图</source>
        <translation>Writing order of the letters</translation>
    </message>
    <message>
        <source>%1行</source>
        <translation>%1 row(s)</translation>
    </message>
    <message>
        <source>首字范</source>
        <translation>Model first</translation>
    </message>
    <message>
        <source>显示页码</source>
        <translation>Page numbers</translation>
    </message>
    <message>
        <source>首字字范的颜色</source>
        <translation>Colour of the model</translation>
    </message>
    <message>
        <source>描红文字的颜色</source>
        <translation>Colour of the text to trace</translation>
    </message>
    <message>
        <source>请输入字母或数字：</source>
        <translation>Type letters or digits:</translation>
    </message>
    <message>
        <source>每个字：</source>
        <translation>Per letter:</translation>
    </message>
    <message>
        <source>描红：</source>
        <translation>Tracing:</translation>
    </message>
    <message>
        <source>字颜色：</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>描红色：</source>
        <translation>Tracing colour:</translation>
    </message>
    <message>
        <source>线颜色：</source>
        <translation>Line colour:</translation>
    </message>
    <message>
        <source>第</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>页</source>
        <translation> </translation>
    </message>
    <message>
        <source>把字帖的每一页保存为图片（Ctrl+S）</source>
        <translation>Save every page of the copybook as a picture (Ctrl+S)</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>程序无法继续运行，请重新安装。</source>
        <translation>The program cannot go on; please install it again.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>青禾汉字笔顺学习软件 v%1</source>
        <translation>Qinghe Chinese Stroke Order v%1</translation>
    </message>
    <message>
        <source>学汉字笔顺</source>
        <translation>Stroke order</translation>
    </message>
    <message>
        <source>拼音字母</source>
        <translation>Pinyin</translation>
    </message>
    <message>
        <source>汉字字帖</source>
        <translation>Chinese copybook</translation>
    </message>
    <message>
        <source>字母/数字字帖</source>
        <translation>Letter/digit copybook</translation>
    </message>
    <message>
        <source>学习记录</source>
        <translation>Learning record</translation>
    </message>
    <message>
        <source>学习记录·%1</source>
        <translation>Learning record · %1</translation>
    </message>
    <message>
        <source>恢复默认设置</source>
        <translation>Restore default settings</translation>
    </message>
    <message>
        <source>所有设置都将恢复为软件最初的样子，确定吗？</source>
        <translation>All settings will go back to how the program first started. Continue?</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>批量导出正在进行，确定要退出吗？</source>
        <translation>An export is still running. Quit anyway?</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>青禾汉字笔顺学习软件</source>
        <translation>Qinghe Chinese Stroke Order</translation>
    </message>
</context>
<context>
    <name>NumberBox</name>
    <message>
        <source>“%1”必须是%2到%3之间的整数，请重新输入。</source>
        <translation>“%1” must be a whole number from %2 to %3; please type it again.</translation>
    </message>
</context>
<context>
    <name>PageCommands</name>
    <message>
        <source>保存完毕！</source>
        <translation>Saved!</translation>
    </message>
    <message>
        <source>保存了%1页%2，以下各页没有保存：
%3</source>
        <translation>%1 pages saved%2; these pages were not saved:
%3</translation>
    </message>
    <message>
        <source>（第%1页）</source>
        <translation> (pages %1)</translation>
    </message>
    <message>
        <source>
文件夹里还有不是这次保存的第%1页。</source>
        <translation>
The folder also holds pages %1 that this save did not write.</translation>
    </message>
    <message>
        <source>PDF文件(*.pdf) (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>PDF没有保存：%1
以下各页没能画完整：
%2</source>
        <translation>The PDF was not saved: %1
These pages could not be drawn whole:
%2</translation>
    </message>
    <message>
        <source>PDF没有保存：%1
%2</source>
        <translation>The PDF was not saved: %1
%2</translation>
    </message>
    <message>
        <source>PDF已保存！</source>
        <translation>PDF saved!</translation>
    </message>
    <message>
        <source>无法准备打印用的文件夹：%1</source>
        <translation>Cannot prepare the folder for printing: %1</translation>
    </message>
    <message>
        <source>以下各页将打印为空白页：
%1</source>
        <translation>These pages will print as blank sheets:
%1</translation>
    </message>
</context>
<context>
    <name>PagePrintDialog</name>
    <message>
        <source>无法打印到“%1”。</source>
        <translation>Cannot print to “%1”.</translation>
    </message>
    <message>
        <source>没有打印到文件：%1
%2</source>
        <translation>Not printed to the file: %1
%2</translation>
    </message>
</context>
<context>
    <name>PinyinBoard</name>
    <message>
        <source>这台电脑没有可用的声音输出设备，按下按钮听不到读音。</source>
        <translation>This computer has no sound output: the buttons cannot be heard.</translation>
    </message>
</context>
<context>
    <name>PracticePanel</name>
    <message>
        <source>提示</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>演示下一笔怎么写</source>
        <translation>Show how the next stroke is written</translation>
    </message>
    <message>
        <source>描红</source>
        <translation>Trace</translation>
    </message>
    <message>
        <source>用描红色显示整个字，照着写；不选时凭记忆写</source>
        <translation>Show the whole character in the tracing colour to write over; unticked, write from memory</translation>
    </message>
    <message>
        <source>跳过这一笔</source>
        <translation>Skip this stroke</translation>
    </message>
    <message>
        <source>再写一次</source>
        <translation>Write it again</translation>
    </message>
    <message>
        <source>检查笔画时的宽严</source>
        <translation>How strictly the strokes are checked</translation>
    </message>
    <message>
        <source>要求</source>
        <translation>Checking</translation>
    </message>
    <message>
        <source>请写第%1笔</source>
        <translation>Write stroke %1</translation>
    </message>
    <message>
        <source>请写</source>
        <translation>Write </translation>
    </message>
    <message>
        <source>写对了</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>第%1笔跳过了</source>
        <translation>Stroke %1 skipped</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>练习文字里的下一个汉字</source>
        <translation>Practise the next character of the text</translation>
    </message>
    <message>
        <source>写完了！共%1笔</source>
        <translation>Done! %1 strokes</translation>
    </message>
    <message>
        <source>，写错%1次</source>
        <translation>, %1 mistakes</translation>
    </message>
    <message>
        <source>，跳过%1笔</source>
        <translation>, %1 skipped</translation>
    </message>
    <message>
        <source>，提示%1次</source>
        <translation>, %1 hints</translation>
    </message>
    <message>
        <source>第%1笔第%2次：%3</source>
        <translation>Stroke %1, try %2: %3</translation>
    </message>
    <message>
        <source>第%1笔看了提示</source>
        <translation>Stroke %1: its hint was shown</translation>
    </message>
    <message>
        <source>第%1笔写错%2次，跳过了</source>
        <translation>Stroke %1: %2 misses, then skipped</translation>
    </message>
    <message>
        <source>第%1笔写错%2次，看了提示</source>
        <translation>Stroke %1: %2 misses, then its hint</translation>
    </message>
    <message>
        <source>第%1笔写错%2次</source>
        <translation>Stroke %1: %2 misses</translation>
    </message>
    <message>
        <source>%1，%2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>RememberedSettings</name>
    <message>
        <source>设置文件已损坏，已改用默认设置：%1</source>
        <translation>The settings file is damaged; using the default settings instead: %1</translation>
    </message>
    <message>
        <source>设置文件不是本软件的，已改用默认设置：%1</source>
        <translation>The settings file is not this program’s; using the default settings instead: %1</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <source>学习报告</source>
        <translation>Learning report</translation>
    </message>
    <message>
        <source>保存为PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>无法写入 %1</source>
        <translation>Cannot write %1</translation>
    </message>
    <message>
        <source>%1-学习报告.pdf</source>
        <translation>%1-learning-report.pdf</translation>
    </message>
    <message>
        <source>班级概览</source>
        <translation>Class overview</translation>
    </message>
    <message>
        <source>班级概览.pdf</source>
        <translation>class-overview.pdf</translation>
    </message>
    <message>
        <source>%1-班级概览.pdf</source>
        <translation>%1-class-overview.pdf</translation>
    </message>
</context>
<context>
    <name>SaveCommand</name>
    <message>
        <source>已保存！</source>
        <translation> saved!</translation>
    </message>
    <message>
        <source>没有保存：%1
%2</source>
        <translation> not saved: %1
%2</translation>
    </message>
    <message>
        <source>“%1”不是有效的文件名，请输入一个文件名。</source>
        <translation>“%1” is not a valid file name; please type a file name.</translation>
    </message>
    <message>
        <source>提示信息</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>该文件名已存在，你确定要覆盖吗？</source>
        <translation>A file of this name exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>图片(*.bmp,*.jpg,*.png) (*.bmp *.jpg *.png)</source>
        <translation>Pictures (*.bmp *.jpg *.png)</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>显示区域太小，无法生成动画，请把窗口放大后再保存。</source>
        <translation>The display is too small for an animation; please make the window larger and save again.</translation>
    </message>
    <message>
        <source>GIF动图(*.gif)</source>
        <translation>GIF animations (*.gif)</translation>
    </message>
    <message>
        <source>动画</source>
        <translation>Animation</translation>
    </message>
</context>
<context>
    <name>SessionRecorder</name>
    <message>
        <source>%1
练习照常进行，但不再记录。</source>
        <translation>%1
Practice goes on as usual but is no longer recorded.</translation>
    </message>
</context>
<context>
    <name>StrokeQueryController</name>
    <message>
        <source>这个汉字未被支持！</source>
        <translation>This character is not supported!</translation>
    </message>
    <message>
        <source>上一个汉字（Alt+← 或 Page Up），跳过标点、空格、数字和字母</source>
        <translation>Previous character (Alt+← or Page Up), over punctuation, spaces, digits and letters</translation>
    </message>
    <message>
        <source>下一个汉字（Alt+→ 或 Page Down），跳过标点、空格、数字和字母</source>
        <translation>Next character (Alt+→ or Page Down), over punctuation, spaces, digits and letters</translation>
    </message>
</context>
<context>
    <name>StrokeTab</name>
    <message>
        <source>查笔顺</source>
        <translation>Look up</translation>
    </message>
    <message>
        <source>查询汉字笔顺，输入完汉字后可按回车查询</source>
        <translation>Look up the stroke order; Enter after typing does it too</translation>
    </message>
    <message>
        <source>上一个</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>请输入汉字：</source>
        <translation>Type characters:</translation>
    </message>
    <message>
        <source>查询类型</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>动画演示的书写速度</source>
        <translation>How fast the animation writes</translation>
    </message>
    <message>
        <source>拆分方式</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>汉字的主颜色</source>
        <translation>The characters&apos; main colour</translation>
    </message>
    <message>
        <source>描红时汉字的底色或汉字的轮廓颜色</source>
        <translation>The colour to trace over, or of the outline</translation>
    </message>
    <message>
        <source>字号</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>每行个数</source>
        <translation>Per row</translation>
    </message>
    <message>
        <source>显示汉字轮廓</source>
        <translation>Show outline</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>保存动画</source>
        <translation>Save animation</translation>
    </message>
    <message>
        <source>把笔顺动画保存为GIF动图（“逐笔显示”时保存逐笔动画），可放进课件或发到群里</source>
        <translation>Save the animation as a GIF (under “Stroke by stroke”, that one) for lessons or chats</translation>
    </message>
    <message>
        <source>图片类型</source>
        <translation>Picture type</translation>
    </message>
    <message>
        <source>分辨率dpi</source>
        <translation>Resolution (dpi)</translation>
    </message>
    <message>
        <source>全屏模式</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>批量导出</source>
        <translation>Export many</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>字颜色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>描红色</source>
        <translation>Tracing</translation>
    </message>
    <message>
        <source>装饰边框</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>框颜色</source>
        <translation>Grid colour</translation>
    </message>
    <message>
        <source>排列</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>间距</source>
        <translation>Spacing</translation>
    </message>
    <message>
        <source>字横间距</source>
        <translation>Across</translation>
    </message>
    <message>
        <source>字竖间距</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>保存为图片</source>
        <translation>Save as picture</translation>
    </message>
    <message>
        <source>显示笔画名称</source>
        <translation>Show stroke names</translation>
    </message>
    <message>
        <source>查询笔顺时在每格下写出笔画序号和名称，逐笔显示和动画演示时说出正在写的笔画</source>
        <translation>Write each stroke&apos;s number and name under its cell, and say the stroke being written in the animations</translation>
    </message>
    <message>
        <source>笔顺图太大（%1×%2像素），内存不足，请减小“字号”或调整“每行个数”。</source>
        <translation>The stroke-order chart is too large (%1×%2 pixels) for the memory: please lower the “Size” or change “Per row”.</translation>
    </message>
    <message>
        <source>请先输入汉字！</source>
        <translation>Please type a character first!</translation>
    </message>
    <message>
        <source>该汉字不在标准字库中！</source>
        <translation>This character is not in the standard set!</translation>
    </message>
    <message>
        <source>把笔顺保存为图片（Ctrl+S）</source>
        <translation>Save the stroke order as a picture (Ctrl+S)</translation>
    </message>
    <message>
        <source>一般用于有投影仪的多媒体教学（F11）</source>
        <translation>For teaching with a projector (F11)</translation>
    </message>
    <message>
        <source>一次把许多汉字的笔顺图保存到文件夹，用来做课件、讲义和练习纸</source>
        <translation>Save the stroke-order charts of many characters to a folder at once, for slides, handouts and worksheets</translation>
    </message>
    <message>
        <source>使用帮助和软件信息（F1）</source>
        <translation>Help and about the program (F1)</translation>
    </message>
    <message>
        <source>组词</source>
        <translation>Words</translation>
    </message>
    <message>
        <source>点一个词，把它加到“汉字字帖”的文字后面（词语练习、听写）</source>
        <translation>Click a word to add it to the end of the “Chinese copybook” text (for practising words or dictation)</translation>
    </message>
    <message>
        <source>恢复默认设置</source>
        <translation>Restore default settings</translation>
    </message>
    <message>
        <source>把各项设置恢复为软件最初的样子（设置在退出时会记住，下次启动照旧）</source>
        <translation>Put every setting back as the program first started (settings are remembered on quitting and kept at the next start)</translation>
    </message>
    <message>
        <source>部首着色</source>
        <translation>Radical in colour</translation>
    </message>
    <message>
        <source>部首的笔画用另一种颜色书写</source>
        <translation>Write the radical&apos;s strokes in another colour</translation>
    </message>
    <message>
        <source>部首的颜色</source>
        <translation>The radical&apos;s colour</translation>
    </message>
    <message>
        <source>部首颜色</source>
        <translation>Radical colour</translation>
    </message>
    <message>
        <source>笔顺号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>写完的字上，每一笔的起笔处标出它的笔顺号</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextLengthLimit</name>
    <message>
        <source>文字太长，只保留了前%1个字。</source>
        <translation>The text is too long: only its first %1 characters were kept.</translation>
    </message>
</context>
<context>
    <name>VoiceButton</name>
    <message>
        <source>这台电脑没有可用的声音输出设备，听不到读音。</source>
        <translation>This computer has no sound output: the reading cannot be heard.</translation>
    </message>
    <message>
        <source>没有 %1 的录音</source>
        <translation>No recording of %1</translation>
    </message>
    <message>
        <source>朗读 %1（%2）；按住 Shift 朗读整段</source>
        <translation>Say %1 (%2); with Shift, the whole text</translation>
    </message>
    <message>
        <source>朗读 %1；按住 Shift 朗读整段</source>
        <translation>Say %1; with Shift, the whole text</translation>
    </message>
    <message>
        <source>朗读 %1（%2）</source>
        <translation>Say %1 (%2)</translation>
    </message>
    <message>
        <source>朗读 %1</source>
        <translation>Say %1</translation>
    </message>
</context>
</TS>
