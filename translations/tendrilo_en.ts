<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AboutTab</name>
    <message>
        <source>插图：草地上的幼苗和木牌</source>
        <translation>Picture: seedlings and a wooden sign on the grass</translation>
    </message>
    <message>
        <source>------专为手工的你制造</source>
        <translation>------Plan every harvest</translation>
    </message>
    <message>
        <source>程序说明</source>
        <translation>About Tendrilo</translation>
    </message>
    <message>
        <source>Tendrilo 是为农场游戏玩家手工计算而做的小工具：按种植时间预算作物和动物的收获时间，按好友田里的生长阶段和剩余时间算出成熟时间，把要偷的果实排进偷取顺序表，并在成熟前用闹钟提醒。所有数据都来自程序内置的生长时间表，程序从不连接游戏。</source>
        <translation>Tendrilo is a small tool for farm game players who like to work out their timing themselves: it forecasts when crops and animals will be ready from the moment they were planted or put out, works out when a crop on a friend&apos;s farm ripens from its stage and the time left, lines up the crops to steal in a steal list, and sounds an alarm before they ripen. All figures come from growth tables built into the program; it never connects to the game.</translation>
    </message>
</context>
<context>
    <name>AlarmPlanner</name>
    <message numerus="yes">
        <source>还有 %n 条</source>
        <translation>
            <numerusform>%n more</numerusform>
            <numerusform>%n more</numerusform>
        </translation>
    </message>
    <message>
        <source>%1&#x3000;已成熟</source>
        <translation>%1 (ripe)</translation>
    </message>
    <message>
        <source>下次提示将在 %1后</source>
        <translation>Next alert in %1</translation>
    </message>
    <message>
        <source>下次提示将在 %1后：%2</source>
        <translation>Next alert in %1: %2</translation>
    </message>
    <message>
        <source>再次提醒</source>
        <translation>snoozed reminder</translation>
    </message>
    <message>
        <source> %1后成熟：  </source>
        <translation> Ripening in %1:  </translation>
    </message>
    <message>
        <source> 已经成熟：  </source>
        <translation> Ripe now:  </translation>
    </message>
</context>
<context>
    <name>AlarmPopup</name>
    <message>
        <source>刷屏</source>
        <translation>Tendrilo alarm</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>5分钟后再提醒</source>
        <translation>Snooze 5 min</translation>
    </message>
</context>
<context>
    <name>AlarmTab</name>
    <message>
        <source>开启闹钟提示功能</source>
        <translation>Turn on the alarm</translation>
    </message>
    <message>
        <source>登录时自动启动</source>
        <translation>Start at login</translation>
    </message>
    <message>
        <source>登录桌面时在托盘中启动本程序（没有托盘时最小化），开着的闹钟随之生效</source>
        <translation>Starts Tendrilo in the tray when you log in (minimized if there is no tray), so an alarm left on keeps working</translation>
    </message>
    <message>
        <source>提前</source>
        <translation>Warn</translation>
    </message>
    <message>
        <source>提前提示秒数</source>
        <translation>Seconds to remind before ripening</translation>
    </message>
    <message>
        <source>秒提示</source>
        <translation>s ahead</translation>
    </message>
    <message>
        <source>声音选择：</source>
        <translation>Sound:</translation>
    </message>
    <message>
        <source>声音文件</source>
        <translation>Sound file</translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>试听</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>完成设置</source>
        <translation>Set alarm</translation>
    </message>
    <message>
        <source>取消闹钟</source>
        <translation>Cancel alarm</translation>
    </message>
    <message>
        <source>闹钟使用说明：</source>
        <translation>About the alarm:</translation>
    </message>
    <message>
        <source>闹钟使用说明</source>
        <translation>About the alarm</translation>
    </message>
    <message>
        <source>      闹钟卡机以及显示时间不对等问题已经解决，大家可以放心使用，谢谢


</source>
        <translation>      The alarm no longer freezes or shows the wrong time, so you can rely on it. Thank you!


</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>无法写入自动启动项 %1：%2</source>
        <translation>Cannot write the autostart entry %1: %2</translation>
    </message>
    <message>
        <source>无法删除自动启动项 %1：%2</source>
        <translation>Cannot remove the autostart entry %1: %2</translation>
    </message>
</context>
<context>
    <name>AutostartBox</name>
    <message>
        <source>登录时将自动启动 %1，不再启动 %2（每个用户只有一个自动启动项）。</source>
        <translation>At login, Tendrilo will now start %1 instead of %2 (there is one login entry per user).</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--%1 只能给一次</source>
        <translation>--%1 may be given only once</translation>
    </message>
    <message>
        <source>缺少 %1</source>
        <translation>Missing %1</translation>
    </message>
    <message>
        <source>--%1 的值不是整数：%2</source>
        <translation>The value of --%1 is not a whole number: %2</translation>
    </message>
    <message>
        <source>--at 的时间无效：%1（格式 YYYY-MM-DD HH:MM:SS，年份 0001 至 9999，小时 00 至 23，分和秒 00 至 59）</source>
        <translation>Invalid --at time: %1 (format YYYY-MM-DD HH:MM:SS, years 0001 to 9999, hours 00 to 23, minutes and seconds 00 to 59)</translation>
    </message>
    <message>
        <source>多余的参数：%1</source>
        <translation>Extra argument: %1</translation>
    </message>
    <message>
        <source>%1 和 %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>%1 只能选一个</source>
        <translation>%1 cannot be used together</translation>
    </message>
    <message>
        <source>用法：%1</source>
        <translation>Usage: %1</translation>
    </message>
    <message>
        <source>WHEN 的格式为 &quot;YYYY-MM-DD HH:MM:SS&quot;（本地时间，年份 0001 至 9999，小时 00 至 23，分和秒 00 至 59）。</source>
        <translation>WHEN is written &quot;YYYY-MM-DD HH:MM:SS&quot; (local time, years 0001 to 9999, hours 00 to 23, minutes and seconds 00 to 59).</translation>
    </message>
    <message>
        <source>果实成熟预算：作物每一季（牧场动物每一次生产）的收获时间</source>
        <translation>Harvest forecast: when each season of a crop (each production of a pasture animal) is due</translation>
    </message>
    <message>
        <source>作物的名称，加 --pasture 时为动物的名称；tendrilo kinds 列出作物，tendrilo kinds --pasture 列出动物</source>
        <translation>The crop&apos;s name, with --pasture the animal&apos;s, in English or Chinese; tendrilo kinds lists the crops, tendrilo kinds --pasture the animals</translation>
    </message>
    <message>
        <source>KIND 是牧场动物：算每一次生产和最后的收获时间</source>
        <translation>KIND is a pasture animal: forecast each production and the last harvest</translation>
    </message>
    <message>
        <source>种下作物（放养动物）的时间，默认为现在</source>
        <translation>When the crop was planted (the animal put out to pasture); now by default</translation>
    </message>
    <message>
        <source>偷取时间计算：从好友农场上看到的阶段和剩余时间，算出作物何时成熟（动物何时生产）</source>
        <translation>Steal time: when a crop ripens (an animal produces), from the stage and time left seen on a friend&apos;s farm</translation>
    </message>
    <message>
        <source>作物的季别，1 至 5，默认为 1；动物不分季别</source>
        <translation>The crop&apos;s season, 1 to 5, 1 by default; animals have no seasons</translation>
    </message>
    <message>
        <source>玩家标记，默认为“自己”；--add 时记在这一行</source>
        <translation>Player tag, yourself by default; --add stores the row under it</translation>
    </message>
    <message>
        <source>把结果加入偷取顺序表</source>
        <translation>Add the result to the steal list</translation>
    </message>
    <message>
        <source>代替现在的时间，默认为现在</source>
        <translation>The time to take as now; now by default</translation>
    </message>
    <message>
        <source>偷取顺序表：不带选项时按存储顺序列出每一行（ID、玩家标记、种类、成熟时间、剩余分钟数）</source>
        <translation>Steal list: without an option, every row as stored (ID, player tag, kind, ripening time, minutes left)</translation>
    </message>
    <message>
        <source>重新计算剩余分钟数，按它排序列出，并报告过期的条数</source>
        <translation>Compute the minutes left again, list the rows sorted by them and count the expired ones</translation>
    </message>
    <message>
        <source>删除已经过期的行，其余的重新计算剩余分钟数</source>
        <translation>Delete the expired rows and compute the minutes left of the others again</translation>
    </message>
    <message>
        <source>只与 --refresh 或 --prune 一起用：代替现在的时间</source>
        <translation>Only with --refresh or --prune: the time to take as now</translation>
    </message>
    <message>
        <source>删除这一行（ID 为列出的第一列）</source>
        <translation>Delete this row (ID is the first column listed)</translation>
    </message>
    <message>
        <source>清空偷取顺序表</source>
        <translation>Empty the steal list</translation>
    </message>
    <message>
        <source>好友列表：不带选项时列出每一名玩家（ID、玩家标记）和人数</source>
        <translation>Friend list: without an option, every player (ID, player tag) and how many there are</translation>
    </message>
    <message>
        <source>添加一名玩家</source>
        <translation>Add a player</translation>
    </message>
    <message>
        <source>删除这名玩家（ID 为列出的第一列）</source>
        <translation>Delete this player (ID is the first column listed)</translation>
    </message>
    <message>
        <source>清空好友列表</source>
        <translation>Empty the friend list</translation>
    </message>
    <message>
        <source>把偷取顺序表导出为 .xls 或 .xlsx 工作簿</source>
        <translation>Export the steal list to an .xls or .xlsx workbook</translation>
    </message>
    <message>
        <source>工作簿的文件名：以 .xlsx 结尾（不分大小写）时写 .xlsx 工作簿，否则写 .xls 工作簿，不以 .xls 结尾时加上 .xls；已有的普通文件被替换，设备、命名管道和文件夹不接受</source>
        <translation>The workbook&apos;s file name: ending in .xlsx (any case) writes an .xlsx workbook, any other an .xls one, with .xls added unless it ends in .xls; an existing regular file is replaced, devices, named pipes and folders are refused</translation>
    </message>
    <message>
        <source>.xls 工作表在标题行之外最多容纳 65535 行，更长的列表请导出为 .xlsx。</source>
        <translation>An .xls sheet holds at most 65535 rows below its header; export a longer list to .xlsx.</translation>
    </message>
    <message>
        <source>按目录顺序列出种类的名称，一行一个；不带选项时为 forecast 的作物</source>
        <translation>List the kind names one per line, in the catalog&apos;s order; without an option, the crops that forecast knows</translation>
    </message>
    <message>
        <source>列出 steal 认得的作物</source>
        <translation>List the crops that steal knows</translation>
    </message>
    <message>
        <source>列出牧场动物（forecast --pasture 与 steal 都用）</source>
        <translation>List the pasture animals (for forecast --pasture and steal)</translation>
    </message>
    <message>
        <source>显示用法；给出 COMMAND 时显示该命令的用法和选项</source>
        <translation>Show the usage; with COMMAND, that command&apos;s usage and options</translation>
    </message>
    <message>
        <source>命令的名称</source>
        <translation>The command&apos;s name</translation>
    </message>
    <message>
        <source>%1。</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>参数：</source>
        <translation>Arguments:</translation>
    </message>
    <message>
        <source>显示本命令的用法</source>
        <translation>Show this command&apos;s usage</translation>
    </message>
    <message>
        <source>选项：</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>用法：tendrilo [--database FILE] [COMMAND [参数…]]</source>
        <translation>Usage: tendrilo [--database FILE] [COMMAND [ARGUMENT…]]</translation>
    </message>
    <message>
        <source>不带 COMMAND 时打开窗口；带 COMMAND 时不开窗口，在命令行上运行该命令。</source>
        <translation>Without COMMAND, opens the window; with COMMAND, runs that command on the command line, without a window.</translation>
    </message>
    <message>
        <source>命令：</source>
        <translation>Commands:</translation>
    </message>
    <message>
        <source>全局选项：</source>
        <translation>Global options:</translation>
    </message>
    <message>
        <source>使用这个数据库文件，而不是默认的 dbtou.db（窗口和命令都适用）</source>
        <translation>Use this database file instead of the default dbtou.db (for the window and the commands)</translation>
    </message>
    <message>
        <source>窗口启动时不显示，只在托盘中（没有托盘时最小化），如登录时自动启动</source>
        <translation>Start the window hidden in the tray (minimized where there is none), as at login</translation>
    </message>
    <message>
        <source>显示本说明</source>
        <translation>Show this help</translation>
    </message>
    <message>
        <source>显示版本</source>
        <translation>Show the version</translation>
    </message>
    <message>
        <source>窗口另接受 Qt 的选项，如 -platform NAME、-style NAME。

窗口的闹钟设置（开关、提前秒数、声音文件）保存在 ~/.config/Tendrilo/Tendrilo.conf，
与所用的数据库无关；闹钟开着时，下次打开窗口会重新设定。

tendrilo COMMAND --help 显示该命令的用法和选项；详见 man tendrilo。
</source>
        <translation>The window also takes Qt&apos;s options, such as -platform NAME and -style NAME.

The window&apos;s alarm settings (on or off, warning seconds, sound file) are kept in
~/.config/Tendrilo/Tendrilo.conf, whichever database is used; an alarm left on is set
again when the window next opens.

tendrilo COMMAND --help shows that command&apos;s usage and options; man tendrilo tells more.
</translation>
    </message>
    <message>
        <source>未知命令：%1</source>
        <translation>Unknown command: %1</translation>
    </message>
    <message>
        <source>未知选项：%1</source>
        <translation>Unknown option: %1</translation>
    </message>
    <message>
        <source>%1 需要一个值</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>%1 不带值</source>
        <translation>%1 takes no value</translation>
    </message>
    <message>
        <source>%1 显示说明。</source>
        <translation>%1 shows the help.</translation>
    </message>
    <message>
        <source>不带 COMMAND 时打开窗口。</source>
        <translation>Without COMMAND, opens the window.</translation>
    </message>
    <message>
        <source>--database 的文件名不能为空</source>
        <translation>The --database file name must not be empty</translation>
    </message>
    <message>
        <source>--version 不与命令一起用</source>
        <translation>--version does not go with a command</translation>
    </message>
    <message>
        <source>--hidden 只用于窗口，不与命令一起用</source>
        <translation>--hidden is for the window only, not for a command</translation>
    </message>
    <message>
        <source>无法写入标准输出：%1</source>
        <translation>Cannot write to standard output: %1</translation>
    </message>
    <message>
        <source>FILE 不能为空</source>
        <translation>FILE must not be empty</translation>
    </message>
    <message>
        <source>未知的种类：“%1”</source>
        <translation>Unknown kind: “%1”</translation>
    </message>
    <message>
        <source>%1 是牧场动物，请加 --pasture</source>
        <translation>%1 is a pasture animal: add --pasture</translation>
    </message>
    <message>
        <source>tendrilo kinds --pasture 列出全部动物。</source>
        <translation>tendrilo kinds --pasture lists every animal.</translation>
    </message>
    <message>
        <source>tendrilo kinds 列出全部作物。</source>
        <translation>tendrilo kinds lists every crop.</translation>
    </message>
    <message>
        <source>tendrilo kinds --steal 列出全部作物，tendrilo kinds --pasture 列出全部动物。</source>
        <translation>tendrilo kinds --steal lists every crop, tendrilo kinds --pasture every animal.</translation>
    </message>
    <message>
        <source>ID 不是整数：%1</source>
        <translation>ID is not a whole number: %1</translation>
    </message>
    <message>
        <source>--at 只与 --refresh 或 --prune 一起用</source>
        <translation>--at goes only with --refresh or --prune</translation>
    </message>
    <message>
        <source>%1 或 %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>您是不是要输入 %1？</source>
        <translation>Did you mean %1?</translation>
    </message>
    <message>
        <source>正在刷新列表…</source>
        <translation>Refreshing the list…</translation>
    </message>
    <message>
        <source>正在删除过期记录…</source>
        <translation>Deleting expired rows…</translation>
    </message>
    <message>
        <source>作物或动物的名称，有空格时请加引号；tendrilo kinds --steal 列出作物，tendrilo kinds --pasture 列出动物</source>
        <translation>The crop&apos;s or animal&apos;s name, in English or Chinese, in quotes if it has a space; tendrilo kinds --steal lists the crops, tendrilo kinds --pasture the animals</translation>
    </message>
    <message>
        <source>剩余时间所到的阶段：1 至 5 或阶段的名称，如发芽、小叶子、大叶子、开花、成熟（动物 1 至 4：幼仔、成长期、待产期、产肉期），默认为 1</source>
        <translation>The stage the time left leads to: 1 to 5 or its name as the Steal time tab shows it, such as Sprout, Leaflet, Leafy, Flower, Ripe (animals 1 to 4: Young, Growing, Ready, Meat); 1 by default</translation>
    </message>
    <message>
        <source>到达该阶段剩余的小时数；只给 --minutes 时为 0</source>
        <translation>Hours left until that stage; 0 when only --minutes is given</translation>
    </message>
    <message>
        <source>到达该阶段剩余的分钟数，0 至 60；只给 --hours 时为 0</source>
        <translation>Minutes left until that stage, 0 to 60; 0 when only --hours is given</translation>
    </message>
    <message>
        <source>名称中有空格时请加引号：&quot;%1&quot;</source>
        <translation>Put a name with spaces in quotes: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>未知的阶段：“%1”</source>
        <translation>Unknown stage: “%1”</translation>
    </message>
    <message>
        <source>%1 的阶段：%2</source>
        <translation>Stages of %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 只有 %n 季</source>
        <translation>
            <numerusform>%1 has only one season</numerusform>
            <numerusform>%1 has only %n seasons</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 是文件夹，请给出要写入的文件名</source>
        <translation>%1 is a folder; give the name of the file to write</translation>
    </message>
    <message>
        <source>按顺序列出 steal --stage 认得的阶段名称，一行一个：第 N 行是阶段 N</source>
        <translation>List the stage names that steal --stage takes, one per line, in order: line N is stage N</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>数据库文件已被删除或替换</source>
        <translation>The database file was deleted or replaced</translation>
    </message>
    <message>
        <source>数据库正被另一个程序使用，请稍后再试</source>
        <translation>Another program is using the database; try again later</translation>
    </message>
    <message>
        <source>数据库文件只读</source>
        <translation>The database file is read-only</translation>
    </message>
    <message>
        <source>磁盘已满</source>
        <translation>The disk is full</translation>
    </message>
    <message>
        <source>数据库文件已损坏</source>
        <translation>The database file is damaged</translation>
    </message>
    <message>
        <source>数据库错误</source>
        <translation>Database error</translation>
    </message>
    <message>
        <source>不是数据库文件</source>
        <translation>Not a database file</translation>
    </message>
    <message>
        <source>无法打开数据库 %1：%2</source>
        <translation>Cannot open the database %1: %2</translation>
    </message>
    <message>
        <source>缺少 SQLite 驱动</source>
        <translation>The SQLite driver is missing</translation>
    </message>
    <message>
        <source>数据库版本 %1 比本程序新</source>
        <translation>Database version %1 is newer than this program</translation>
    </message>
    <message>
        <source>这是别的程序的数据库</source>
        <translation>This is another program&apos;s database</translation>
    </message>
</context>
<context>
    <name>DateTimeBox</name>
    <message>
        <source>年</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>时</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>分</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Second</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a part of a date or time: its name, its text</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>DocumentPage</name>
    <message>
        <source>链接：%1</source>
        <translation>Link: %1</translation>
    </message>
</context>
<context>
    <name>Duration</name>
    <message>
        <source>%1天</source>
        <translation>%1 d</translation>
    </message>
    <message numerus="yes">
        <source>%n天</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message>
        <source>%1小时</source>
        <translation>%1 h</translation>
    </message>
    <message numerus="yes">
        <source>%n小时</source>
        <translation>
            <numerusform>%n hour</numerusform>
            <numerusform>%n hours</numerusform>
        </translation>
    </message>
    <message>
        <source>%1分</source>
        <translation>%1 min</translation>
    </message>
    <message numerus="yes">
        <source>%n分钟</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1秒</source>
        <translation>%1 s</translation>
    </message>
    <message numerus="yes">
        <source>%n秒</source>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
    <message>
        <source>%1%2</source>
        <comment>two units of a duration</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>这是一个文件夹，不是普通文件</source>
        <translation>This is a folder, not a regular file</translation>
    </message>
    <message>
        <source>这是一个命名管道，不是普通文件</source>
        <translation>This is a named pipe, not a regular file</translation>
    </message>
    <message>
        <source>这是一个设备，不是普通文件</source>
        <translation>This is a device, not a regular file</translation>
    </message>
    <message>
        <source>这不是普通文件</source>
        <translation>This is not a regular file</translation>
    </message>
</context>
<context>
    <name>ForecastTab</name>
    <message>
        <source>选择种植作物：</source>
        <translation>Crop:</translation>
    </message>
    <message>
        <source>输入种植时间：</source>
        <translation>Planted at:</translation>
    </message>
    <message>
        <source>计算收获时间</source>
        <translation>Forecast</translation>
    </message>
    <message>
        <source>选用当前时间</source>
        <translation>Use now</translation>
    </message>
    <message>
        <source>作物成熟表</source>
        <translation>Crop harvests</translation>
    </message>
    <message>
        <source>第一季收获时间：</source>
        <translation>Season 1:</translation>
    </message>
    <message>
        <source>第二季收获时间：</source>
        <translation>Season 2:</translation>
    </message>
    <message>
        <source>第三季收获时间：</source>
        <translation>Season 3:</translation>
    </message>
    <message>
        <source>第四季收获时间：</source>
        <translation>Season 4:</translation>
    </message>
    <message>
        <source>第五季收获时间：</source>
        <translation>Season 5:</translation>
    </message>
    <message>
        <source>加入列表</source>
        <translation>Add to list</translation>
    </message>
    <message>
        <source>清空内容</source>
        <translation>Clear</translation>
    </message>
</context>
<context>
    <name>Forecaster</name>
    <message>
        <source>第一季收获时间：</source>
        <translation>Season 1:</translation>
    </message>
    <message>
        <source>第二季收获时间：</source>
        <translation>Season 2:</translation>
    </message>
    <message>
        <source>第三季收获时间：</source>
        <translation>Season 3:</translation>
    </message>
    <message>
        <source>第四季收获时间：</source>
        <translation>Season 4:</translation>
    </message>
    <message>
        <source>第五季收获时间：</source>
        <translation>Season 5:</translation>
    </message>
    <message>
        <source>第一次生产时间：</source>
        <translation>Yield 1:</translation>
    </message>
    <message>
        <source>第二次生产时间：</source>
        <translation>Yield 2:</translation>
    </message>
    <message>
        <source>第三次生产时间：</source>
        <translation>Yield 3:</translation>
    </message>
    <message>
        <source>第四次生产时间：</source>
        <translation>Yield 4:</translation>
    </message>
    <message>
        <source>第五次生产时间：</source>
        <translation>Yield 5:</translation>
    </message>
    <message>
        <source>第六次生产时间：</source>
        <translation>Yield 6:</translation>
    </message>
    <message>
        <source>第七次生产时间：</source>
        <translation>Yield 7:</translation>
    </message>
    <message>
        <source>最后的收获时间：</source>
        <translation>Last harvest:</translation>
    </message>
    <message>
        <source>超出可显示的日期范围！</source>
        <translation>Date out of range!</translation>
    </message>
</context>
<context>
    <name>FriendEditor</name>
    <message>
        <source>好友编辑</source>
        <translation>Friends</translation>
    </message>
    <message>
        <source>好友名单</source>
        <translation>Friend list</translation>
    </message>
    <message>
        <source>玩家标记</source>
        <translation>Player tag</translation>
    </message>
    <message>
        <source>玩家标记：</source>
        <translation>Player tag:</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>全删</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Fenwold农场论坛</source>
        <translation>Fenwold farm forum</translation>
    </message>
</context>
<context>
    <name>FriendList</name>
    <message>
        <source>请输入玩家标记！</source>
        <translation>Enter a player tag first.</translation>
    </message>
    <message numerus="yes">
        <source>记录玩家%n名</source>
        <translation>
            <numerusform>%n friend</numerusform>
            <numerusform>%n friends</numerusform>
        </translation>
    </message>
    <message>
        <source>添加成功！</source>
        <translation>Friend added.</translation>
    </message>
    <message>
        <source>确定要删除该记录吗？</source>
        <translation>Remove this friend?</translation>
    </message>
    <message>
        <source>玩家记录为0</source>
        <translation>No friends yet</translation>
    </message>
    <message>
        <source>删除记录成功！</source>
        <translation>Friend removed.</translation>
    </message>
    <message>
        <source>清空记录成功！</source>
        <translation>All friends removed.</translation>
    </message>
</context>
<context>
    <name>GrowthStage</name>
    <message>
        <source>发芽</source>
        <translation>Sprout</translation>
    </message>
    <message>
        <source>小叶子</source>
        <translation>Leaflet</translation>
    </message>
    <message>
        <source>大叶子</source>
        <translation>Leafy</translation>
    </message>
    <message>
        <source>开花</source>
        <translation>Flower</translation>
    </message>
    <message>
        <source>成熟</source>
        <translation>Ripe</translation>
    </message>
    <message>
        <source>花蕾</source>
        <translation>Bud</translation>
    </message>
    <message>
        <source>盛开</source>
        <translation>Bloom</translation>
    </message>
    <message>
        <source>幼仔</source>
        <translation>Young</translation>
    </message>
    <message>
        <source>成长期</source>
        <translation>Growing</translation>
    </message>
    <message>
        <source>待产期</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>产肉期</source>
        <translation>Meat</translation>
    </message>
</context>
<context>
    <name>Guarded</name>
    <message>
        <source>未知错误</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>GuiMain</name>
    <message>
        <source>Tendrilo 已经打开了 %1，但没有回应。</source>
        <translation>Tendrilo is already running with %1 open but does not respond.</translation>
    </message>
</context>
<context>
    <name>HarvestSchedule</name>
    <message>
        <source>本作物为单季作物！</source>
        <translation>(1 season only)</translation>
    </message>
    <message>
        <source>本作物为二季作物！</source>
        <translation>(2 seasons only)</translation>
    </message>
    <message>
        <source>本作物为三季作物！</source>
        <translation>(3 seasons only)</translation>
    </message>
    <message>
        <source>本作物为四季作物！</source>
        <translation>(4 seasons only)</translation>
    </message>
    <message numerus="yes">
        <source>此动物只能生产%n次</source>
        <translation>
            <numerusform>(1 yield only)</numerusform>
            <numerusform>(%n yields only)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Kinds</name>
    <message>
        <source>牧草</source>
        <translation>Grass</translation>
    </message>
    <message>
        <source>白萝卜</source>
        <translation>White radish</translation>
    </message>
    <message>
        <source>胡萝卜</source>
        <translation>Carrot</translation>
    </message>
    <message>
        <source>大白菜</source>
        <translation>Chinese cabbage</translation>
    </message>
    <message>
        <source>小麦</source>
        <translation>Wheat</translation>
    </message>
    <message>
        <source>水稻</source>
        <translation>Rice</translation>
    </message>
    <message>
        <source>玉米</source>
        <translation>Corn</translation>
    </message>
    <message>
        <source>土豆</source>
        <translation>Potato</translation>
    </message>
    <message>
        <source>茄子</source>
        <translation>Eggplant</translation>
    </message>
    <message>
        <source>番茄</source>
        <translation>Tomato</translation>
    </message>
    <message>
        <source>小雏菊</source>
        <translation>Daisy</translation>
    </message>
    <message>
        <source>豌豆</source>
        <translation>Pea</translation>
    </message>
    <message>
        <source>玫瑰</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>辣椒</source>
        <translation>Chili</translation>
    </message>
    <message>
        <source>天香百合</source>
        <translation>Lily</translation>
    </message>
    <message>
        <source>南瓜</source>
        <translation>Pumpkin</translation>
    </message>
    <message>
        <source>苹果</source>
        <translation>Apple</translation>
    </message>
    <message>
        <source>非洲菊</source>
        <translation>Gerbera</translation>
    </message>
    <message>
        <source>草莓</source>
        <translation>Strawberry</translation>
    </message>
    <message>
        <source>西瓜</source>
        <translation>Watermelon</translation>
    </message>
    <message>
        <source>香蕉</source>
        <translation>Banana</translation>
    </message>
    <message>
        <source>甘蔗</source>
        <translation>Sugarcane</translation>
    </message>
    <message>
        <source>桃子</source>
        <translation>Peach</translation>
    </message>
    <message>
        <source>橙子</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>葡萄</source>
        <translation>Grape</translation>
    </message>
    <message>
        <source>丝瓜</source>
        <translation>Loofah</translation>
    </message>
    <message>
        <source>石榴</source>
        <translation>Pomegranate</translation>
    </message>
    <message>
        <source>柚子</source>
        <translation>Pomelo</translation>
    </message>
    <message>
        <source>蘑菇</source>
        <translation>Mushroom</translation>
    </message>
    <message>
        <source>薰衣草</source>
        <translation>Lavender</translation>
    </message>
    <message>
        <source>菠萝</source>
        <translation>Pineapple</translation>
    </message>
    <message>
        <source>马蹄莲</source>
        <translation>Calla lily</translation>
    </message>
    <message>
        <source>椰子</source>
        <translation>Coconut</translation>
    </message>
    <message>
        <source>葫芦</source>
        <translation>Gourd</translation>
    </message>
    <message>
        <source>猕猴桃</source>
        <translation>Kiwi</translation>
    </message>
    <message>
        <source>火龙果</source>
        <translation>Dragon fruit</translation>
    </message>
    <message>
        <source>樱桃</source>
        <translation>Cherry</translation>
    </message>
    <message>
        <source>荔枝</source>
        <translation>Lychee</translation>
    </message>
    <message>
        <source>木瓜</source>
        <translation>Papaya</translation>
    </message>
    <message>
        <source>杨桃</source>
        <translation>Star fruit</translation>
    </message>
    <message>
        <source>柠檬</source>
        <translation>Lemon</translation>
    </message>
    <message>
        <source>杨梅</source>
        <translation>Bayberry</translation>
    </message>
    <message>
        <source>鸡</source>
        <translation>Chicken</translation>
    </message>
    <message>
        <source>兔子</source>
        <translation>Rabbit</translation>
    </message>
    <message>
        <source>羊</source>
        <translation>Sheep</translation>
    </message>
    <message>
        <source>鹅</source>
        <translation>Goose</translation>
    </message>
    <message>
        <source>牛</source>
        <translation>Cow</translation>
    </message>
    <message>
        <source>猫</source>
        <translation>Cat</translation>
    </message>
    <message>
        <source>猴子</source>
        <translation>Monkey</translation>
    </message>
    <message>
        <source>孔雀</source>
        <translation>Peacock</translation>
    </message>
    <message>
        <source>袋鼠</source>
        <translation>Kangaroo</translation>
    </message>
    <message>
        <source>企鹅</source>
        <translation>Penguin</translation>
    </message>
    <message>
        <source>乌龟</source>
        <translation>Turtle</translation>
    </message>
</context>
<context>
    <name>ListExport</name>
    <message>
        <source>id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>playerid</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>gsname</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>tqtime</source>
        <translation>Ripens</translation>
    </message>
    <message>
        <source>alltime</source>
        <translation>Minutes left</translation>
    </message>
    <message numerus="yes">
        <source>数据成功导出到Excel文件中!</source>
        <translation>
            <numerusform>Saved %n row to the workbook.</numerusform>
            <numerusform>Saved %n rows to the workbook.</numerusform>
        </translation>
    </message>
    <message>
        <source>没有数据，无法导出</source>
        <translation>The list is empty: nothing to export</translation>
    </message>
</context>
<context>
    <name>ListModel</name>
    <message>
        <source>玩家标记</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>果实种类</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>成熟时间</source>
        <translation>Ripens</translation>
    </message>
    <message>
        <source>剩余时间</source>
        <translation>Time left</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>点击参观我的空间</source>
        <translation>Visit my page</translation>
    </message>
    <message>
        <source>功能选项卡</source>
        <translation>Tabs</translation>
    </message>
    <message>
        <source>农、牧场切换</source>
        <translation>Farm/Pasture</translation>
    </message>
    <message>
        <source>好友名单编辑</source>
        <translation>Friend list</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>农场数据计算</source>
        <translation>Farm</translation>
    </message>
    <message>
        <source>牧场数据计算</source>
        <translation>Pasture</translation>
    </message>
    <message>
        <source>好友编辑</source>
        <translation>Edit friends</translation>
    </message>
    <message>
        <source>更新查询</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>问题反馈</source>
        <translation>Send feedback</translation>
    </message>
    <message>
        <source>使用说明</source>
        <translation>User guide</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Fenwold论坛</source>
        <translation>Fenwold forum</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>友情提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>该记录已不存在，请重新选择！</source>
        <translation>That row is gone. Choose another.</translation>
    </message>
    <message>
        <source>确定要删除该条记录吗？</source>
        <translation>Delete this row?</translation>
    </message>
    <message>
        <source>请选择好要删除的记录！</source>
        <translation>Select a row to delete first.</translation>
    </message>
    <message>
        <source>删除记录成功！</source>
        <translation>Row deleted.</translation>
    </message>
    <message>
        <source>清空记录成功！</source>
        <translation>All rows deleted.</translation>
    </message>
    <message>
        <source>确定要删除所有记录吗？</source>
        <translation>Delete all rows?</translation>
    </message>
    <message>
        <source>删除记录</source>
        <translation>Delete row</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>全部删除</source>
        <translation>Delete all</translation>
    </message>
    <message numerus="yes">
        <source>已恢复 %n 条记录（列表已有改动，记录用了新编号）</source>
        <translation>
            <numerusform>Restored %n row under a new id (the list had changed)</numerusform>
            <numerusform>Restored %n rows under new ids (the list had changed)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已恢复 %n 条记录</source>
        <translation>
            <numerusform>Restored %n row</numerusform>
            <numerusform>Restored %n rows</numerusform>
        </translation>
    </message>
    <message>
        <source>已撤销：%1</source>
        <translation>Undone: %1</translation>
    </message>
    <message>
        <source>已重做：%1</source>
        <translation>Redone: %1</translation>
    </message>
</context>
<context>
    <name>NoticeWindow</name>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>软件使用交流群：</source>
        <translation>Player chat group: </translation>
    </message>
    <message>
        <source>加群注明&quot;计算器&quot;</source>
        <translation>Say &quot;calculator&quot; when you ask to join</translation>
    </message>
    <message>
        <source>群内尽量不要加好友，此群仅用作软件交流。</source>
        <translation>No friend requests there: the group is for Tendrilo.</translation>
    </message>
    <message>
        <source>该窗口15秒后自动关闭</source>
        <translation>This window closes in 15 seconds</translation>
    </message>
</context>
<context>
    <name>StealList</name>
    <message>
        <source>自己</source>
        <translation>Me</translation>
    </message>
    <message numerus="yes">
        <source>%1，另有%n条记录的时间无法读取</source>
        <translation>
            <numerusform>%1 %n row has a time that cannot be read.</numerusform>
            <numerusform>%1 %n rows have a time that cannot be read.</numerusform>
        </translation>
    </message>
    <message>
        <source>无记录，请先添加</source>
        <translation>The list is empty. Add a crop first.</translation>
    </message>
    <message>
        <source>%1&#x3000;%2&#x3000;%3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>还未计算时间！</source>
        <translation>Calculate a time first.</translation>
    </message>
    <message>
        <source>加入列表成功:)</source>
        <translation>Added to the list.</translation>
    </message>
    <message>
        <source>加入列表成功！</source>
        <translation>Added to the list.</translation>
    </message>
    <message numerus="yes">
        <source>删除过期数据%n条</source>
        <translation>
            <numerusform>Deleted %n expired row.</numerusform>
            <numerusform>Deleted %n expired rows.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>已有%n条数据过期，请清理</source>
        <translation>
            <numerusform>%n row has expired. Use “Delete expired” to remove it.</numerusform>
            <numerusform>%n rows have expired. Use “Delete expired” to remove them.</numerusform>
        </translation>
    </message>
    <message>
        <source>已有0条数据过期，请清理</source>
        <translation>No rows have expired.</translation>
    </message>
    <message>
        <source>已过 %1</source>
        <translation>%1 ago</translation>
    </message>
    <message numerus="yes">
        <source>确定删除 %n 条过期记录吗？</source>
        <translation>
            <numerusform>Delete %n expired row?</numerusform>
            <numerusform>Delete %n expired rows?</numerusform>
        </translation>
    </message>
    <message>
        <source>自己的 %1（%2）</source>
        <translation>your %1 (%2)</translation>
    </message>
    <message>
        <source>%1 的 %2（%3）</source>
        <translation>%1&apos;s %2 (%3)</translation>
    </message>
</context>
<context>
    <name>StealListTab</name>
    <message>
        <source>偷取顺序表</source>
        <translation>Steal list</translation>
    </message>
    <message>
        <source>&quot;刷新&quot;键即自动排序</source>
        <translation>“Refresh” sorts the list</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>重新计算剩余时间并排序（F5）</source>
        <translation>Recalculate the minutes left and sort (F5)</translation>
    </message>
    <message>
        <source>删除过期记录</source>
        <translation>Delete expired</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>清空</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>导出到 Excel 工作簿（Ctrl+E）</source>
        <translation>Export to an Excel workbook (Ctrl+E)</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
</context>
<context>
    <name>StealTime</name>
    <message>
        <source>请输入玩家标记</source>
        <translation>Enter a player tag</translation>
    </message>
    <message>
        <source>先选择好目标植物</source>
        <translation>Choose a kind first.</translation>
    </message>
    <message>
        <source>小时数为0时请输入0！</source>
        <translation>Enter 0 if there are no hours.</translation>
    </message>
    <message>
        <source>分钟数为0时请输入0！</source>
        <translation>Enter 0 if there are no minutes.</translation>
    </message>
    <message>
        <source>请输入正确的分钟数！</source>
        <translation>Enter the minutes as a whole number.</translation>
    </message>
    <message>
        <source>分钟数不能大于60！</source>
        <translation>Minutes cannot be more than 60.</translation>
    </message>
    <message>
        <source>请输入正确的小时数！</source>
        <translation>Enter the hours as a whole number.</translation>
    </message>
    <message>
        <source>所选种类没有这个季别或阶段的生长数据！</source>
        <translation>No growth data for that season and stage of this kind.</translation>
    </message>
    <message>
        <source>计算结果超出可显示的日期范围！</source>
        <translation>The result lies beyond the dates that can be shown.</translation>
    </message>
    <message>
        <source>作物下次成熟将在%1</source>
        <translation>Ripens at %1</translation>
    </message>
    <message>
        <source>距离现在还有%1小时%2分钟</source>
        <translation>%1 h %2 min from now</translation>
    </message>
    <message>
        <source>动物下次生产将在%1</source>
        <translation>Next yield at %1</translation>
    </message>
</context>
<context>
    <name>StealTimeTab</name>
    <message>
        <source>选择好友（或自己）种植的种类：</source>
        <translation>Crop (yours or a friend&apos;s):</translation>
    </message>
    <message>
        <source>季别选择</source>
        <translation>Season</translation>
    </message>
    <message>
        <source>季别选择：</source>
        <translation>Season:</translation>
    </message>
    <message>
        <source>第1季</source>
        <translation>1st</translation>
    </message>
    <message>
        <source>第2季</source>
        <translation>2nd</translation>
    </message>
    <message>
        <source>第3季</source>
        <translation>3rd</translation>
    </message>
    <message>
        <source>第4季</source>
        <translation>4th</translation>
    </message>
    <message>
        <source>第5季</source>
        <translation>5th</translation>
    </message>
    <message>
        <source>阶段选择</source>
        <translation>Stage</translation>
    </message>
    <message>
        <source>阶段选择：</source>
        <translation>Stage:</translation>
    </message>
    <message>
        <source>发芽</source>
        <translation>Sprout</translation>
    </message>
    <message>
        <source>小叶子</source>
        <translation>Leaflet</translation>
    </message>
    <message>
        <source>大叶子</source>
        <translation>Leafy</translation>
    </message>
    <message>
        <source>开花</source>
        <translation>Flower</translation>
    </message>
    <message>
        <source>成熟</source>
        <translation>Ripe</translation>
    </message>
    <message>
        <source>到达该阶段剩余时间：</source>
        <translation>Time left until this stage:</translation>
    </message>
    <message>
        <source>小时</source>
        <translation>h</translation>
    </message>
    <message>
        <source>分</source>
        <translation>m</translation>
    </message>
    <message>
        <source>玩家标记：</source>
        <translation>Player tag:</translation>
    </message>
    <message>
        <source>玩家标记</source>
        <translation>Player tag</translation>
    </message>
    <message>
        <source>计算剩余时间</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>计算结果：</source>
        <translation>Result:</translation>
    </message>
    <message>
        <source>加入列表</source>
        <translation>Add to list</translation>
    </message>
    <message>
        <source>到达该阶段剩余小时数</source>
        <translation>Hours left to reach the stage</translation>
    </message>
    <message>
        <source>到达该阶段剩余分钟数</source>
        <translation>Minutes left to reach the stage</translation>
    </message>
</context>
<context>
    <name>UndoStep</name>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>无法打开网页 %1：没有找到可以打开它的浏览器</source>
        <translation>Cannot open the page %1: no browser was found to open it</translation>
    </message>
</context>
<context>
    <name>WorkbookWriter</name>
    <message>
        <source>一行有 %1 列，超过了 %2 工作表能容纳的 %3 列</source>
        <translation>A row has %1 columns, more than the %3 a %2 worksheet holds</translation>
    </message>
    <message>
        <source>一个单元格的文字有 %1 个字符，超过了单元格能容纳的 %2 个</source>
        <translation>A cell has %1 characters of text, more than the %2 a cell holds</translation>
    </message>
    <message>
        <source>要导出 %1 行，%2 工作表在标题行之外最多只能容纳 %3 行，请改存为 .xlsx</source>
        <translation>%1 rows to export, but a %2 worksheet holds at most %3 below its header; save as .xlsx instead</translation>
    </message>
    <message>
        <source>要导出 %1 行，%2 工作表在标题行之外最多只能容纳 %3 行</source>
        <translation>%1 rows to export, but a %2 worksheet holds at most %3 below its header</translation>
    </message>
    <message>
        <source>文件夹不存在</source>
        <translation>The folder does not exist</translation>
    </message>
    <message>
        <source>没有写入权限</source>
        <translation>No permission to write</translation>
    </message>
    <message>
        <source>磁盘已满</source>
        <translation>The disk is full</translation>
    </message>
    <message>
        <source>无法写入文件</source>
        <translation>Cannot write the file</translation>
    </message>
    <message>
        <source>无法导出：%1
%2
%3</source>
        <translation>Cannot export: %1
%2
%3</translation>
    </message>
    <message>
        <source>电脑未安装Office中的Excel，必须安装才能使用Excel导出数据功能!</source>
        <translation>Excel is not installed on this computer; exporting to Excel needs it.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>无法打开窗口：%1</source>
        <translation>Cannot open the window: %1</translation>
    </message>
</context>
<context>
    <name>tendrilo::AlarmClock</name>
    <message>
        <source>记录全部过期，无法开启闹钟</source>
        <translation>Every row has expired: nothing to remind you of.</translation>
    </message>
    <message>
        <source>数据库文件 %1 已被删除</source>
        <translation>The database file %1 was deleted</translation>
    </message>
    <message>
        <source>偷取顺序表中没有记录，请先加入作物</source>
        <translation>The steal list is empty. Add a crop first.</translation>
    </message>
</context>
<context>
    <name>tendrilo::AlarmTab</name>
    <message>
        <source>打开</source>
        <translation>Choose a sound</translation>
    </message>
    <message>
        <source>音频文件 (*.wav *.ogg *.mp3 *.flac)</source>
        <translation>Audio files (*.wav *.ogg *.mp3 *.flac)</translation>
    </message>
    <message>
        <source>请输入正确的提前秒数！</source>
        <translation>Enter the seconds as a whole number.</translation>
    </message>
    <message>
        <source>闹钟已关闭...</source>
        <translation>Alarm off.</translation>
    </message>
</context>
<context>
    <name>tendrilo::ForecastTab</name>
    <message>
        <source>果实成熟预算</source>
        <translation>Crop forecast</translation>
    </message>
    <message>
        <source>动物收获预算</source>
        <translation>Animal forecast</translation>
    </message>
    <message>
        <source>选择种植作物：</source>
        <translation>Crop:</translation>
    </message>
    <message>
        <source>选择饲养动物：</source>
        <translation>Animal:</translation>
    </message>
    <message>
        <source>输入种植时间：</source>
        <translation>Planted at:</translation>
    </message>
    <message>
        <source>输入饲养时间：</source>
        <translation>Put out at:</translation>
    </message>
    <message>
        <source>作物成熟表</source>
        <translation>Crop harvests</translation>
    </message>
    <message>
        <source>动物收获表</source>
        <translation>Animal yields</translation>
    </message>
    <message>
        <source>种植作物</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>饲养动物</source>
        <translation>Animal</translation>
    </message>
    <message>
        <source>种植日期</source>
        <translation>Planting date</translation>
    </message>
    <message>
        <source>饲养日期</source>
        <translation>Date put out</translation>
    </message>
    <message>
        <source>种植时间</source>
        <translation>Planting time</translation>
    </message>
    <message>
        <source>饲养时间</source>
        <translation>Time put out</translation>
    </message>
    <message>
        <source>请正确选择种植植物！</source>
        <translation>Choose a crop first.</translation>
    </message>
    <message>
        <source>请正确选择饲养动物！</source>
        <translation>Choose an animal first.</translation>
    </message>
    <message>
        <source>%1%2</source>
        <comment>a forecast row read out: its caption, then its text</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>tendrilo::FriendEditor</name>
    <message>
        <source>技术支持：Fenwold 农场论坛</source>
        <translation>Support: Fenwold farm forum</translation>
    </message>
    <message>
        <source>农场</source>
        <translation>Farm</translation>
    </message>
    <message>
        <source>牧场</source>
        <translation>Pasture</translation>
    </message>
    <message>
        <source>论坛</source>
        <translation>Forum</translation>
    </message>
    <message>
        <source>删除好友</source>
        <translation>Remove friend</translation>
    </message>
    <message>
        <source>添加 %1</source>
        <translation>add %1</translation>
    </message>
    <message>
        <source>删除 %1</source>
        <translation>delete %1</translation>
    </message>
    <message>
        <source>清空玩家记录</source>
        <translation>clear the friend list</translation>
    </message>
    <message>
        <source>把 %1 改为 %2</source>
        <translation>rename %1 to %2</translation>
    </message>
</context>
<context>
    <name>tendrilo::HelpWindow</name>
    <message>
        <source>Tendrilo 使用说明</source>
        <translation>Tendrilo user guide</translation>
    </message>
    <message>
        <source>使用说明</source>
        <translation>User guide</translation>
    </message>
    <message>
        <source>无法打开使用说明：%1</source>
        <translation>Cannot open the user guide: %1</translation>
    </message>
</context>
<context>
    <name>tendrilo::MainWindow</name>
    <message>
        <source>偷取顺序表</source>
        <translation>Steal list</translation>
    </message>
    <message>
        <source>闹钟设置</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>   感谢你的使用，今天是%1，祝你快乐每一天</source>
        <translation>   Thanks for using Tendrilo. Happy %1!</translation>
    </message>
    <message>
        <source>软件使用交流群：%1</source>
        <translation>Player chat group: %1</translation>
    </message>
    <message>
        <source>显示主窗口</source>
        <translation>Show Tendrilo</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>关于 Tendrilo</source>
        <translation>About Tendrilo</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Tendrilo %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;农场游戏助手：果实成熟预算、偷取时间计算、偷取顺序表与闹钟提示。&lt;/p&gt;&lt;p&gt;许可证：GNU 通用公共许可证（GPL）第 3 版或（由你选择）任何更新的版本。本程序不提供任何担保。&lt;/p&gt;&lt;p&gt;数据文件夹：&lt;a href=&quot;%2&quot;&gt;%3&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Tendrilo %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;A helper for farm game players: harvest forecasts, steal times, a steal list and an alarm.&lt;/p&gt;&lt;p&gt;License: the GNU General Public License (GPL), version 3 or (at your option) any later version. This program comes with no warranty.&lt;/p&gt;&lt;p&gt;Data folder: &lt;a href=&quot;%2&quot;&gt;%3&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>TendriloVersion%1</source>
        <translation>Tendrilo %1</translation>
    </message>
    <message>
        <source>ddd</source>
        <comment>weekday format</comment>
        <translation>dddd</translation>
    </message>
    <message>
        <source>开启闹钟</source>
        <translation>Turn alarm on</translation>
    </message>
    <message>
        <source>闹钟已停止：%1</source>
        <translation>The alarm stopped: %1</translation>
    </message>
    <message>
        <source>无法写入设置文件 %1，下次启动时闹钟的开关不会保留。</source>
        <translation>Cannot write the settings file %1: the next start will not remember whether the alarm is on.</translation>
    </message>
    <message>
        <source>闹钟已关闭</source>
        <translation>Alarm off</translation>
    </message>
    <message>
        <source>下次提醒 %1</source>
        <translation>Next alarm %1</translation>
    </message>
    <message>
        <source>下次提醒 %1：%2</source>
        <translation>Next alarm %1: %2</translation>
    </message>
    <message>
        <source>闹钟已开启</source>
        <translation>Alarm on</translation>
    </message>
    <message>
        <source>闹钟已开启，暂无要提醒的记录</source>
        <translation>Alarm on, no ripening ahead to announce</translation>
    </message>
    <message>
        <source>关闭闹钟</source>
        <translation>Turn alarm off</translation>
    </message>
    <message>
        <source>程序关闭期间已成熟：
%1</source>
        <translation>Ripened while the program was closed:
%1</translation>
    </message>
    <message>
        <source>Tendrilo 仍在运行</source>
        <translation>Tendrilo is still running</translation>
    </message>
    <message>
        <source>Tendrilo 在托盘中继续运行，闹钟照常提醒。点击托盘图标打开窗口，从托盘菜单退出。</source>
        <translation>Tendrilo keeps running in the tray and the alarm still rings. Click the tray icon to open the window; quit from the tray menu.</translation>
    </message>
</context>
<context>
    <name>tendrilo::PopupNotifier</name>
    <message>
        <source>闹钟提示</source>
        <translation>Tendrilo: crop ripening soon</translation>
    </message>
</context>
<context>
    <name>tendrilo::StealListTab</name>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Excel 97-2003 工作簿 (*.xls)</source>
        <translation>Excel 97-2003 Workbook (*.xls)</translation>
    </message>
    <message>
        <source>Excel 工作簿 (*.xlsx)</source>
        <translation>Excel Workbook (*.xlsx)</translation>
    </message>
    <message>
        <source>%1 已存在。
要替换它吗？</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>正在刷新…</source>
        <translation>Refreshing…</translation>
    </message>
    <message>
        <source>正在删除过期记录…</source>
        <translation>Deleting expired rows…</translation>
    </message>
    <message>
        <source>正在清空…</source>
        <translation>Clearing…</translation>
    </message>
    <message>
        <source>删除过期记录</source>
        <translation>Delete expired rows</translation>
    </message>
    <message>
        <source>替换文件</source>
        <translation>Replace file</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Replace</translation>
    </message>
    <message numerus="yes">
        <source>删除 %n 条过期记录</source>
        <translation>
            <numerusform>delete %n expired row</numerusform>
            <numerusform>delete %n expired rows</numerusform>
        </translation>
    </message>
    <message>
        <source>删除 %1</source>
        <translation>delete %1</translation>
    </message>
    <message>
        <source>清空列表</source>
        <translation>clear the list</translation>
    </message>
</context>
<context>
    <name>tendrilo::StealTimeTab</name>
    <message>
        <source>偷取时间计算</source>
        <translation>Steal time</translation>
    </message>
    <message>
        <source>选择好友（或自己）种植的种类：</source>
        <translation>Crop (yours or a friend&apos;s):</translation>
    </message>
    <message>
        <source>选择好友（或自己）饲养的种类：</source>
        <translation>Animal (yours or a friend&apos;s):</translation>
    </message>
    <message>
        <source>好友种植的种类</source>
        <translation>Friend&apos;s crop</translation>
    </message>
    <message>
        <source>好友饲养的种类</source>
        <translation>Friend&apos;s animal</translation>
    </message>
    <message>
        <source>季别选择：</source>
        <translation>Season:</translation>
    </message>
    <message>
        <source>阶段选择：</source>
        <translation>Stage:</translation>
    </message>
    <message>
        <source>所处阶段选择：</source>
        <translation>Current stage:</translation>
    </message>
    <message>
        <source>到达该阶段剩余时间：</source>
        <translation>Time left until this stage:</translation>
    </message>
    <message>
        <source>    该阶段剩余时间：</source>
        <translation>Time left in this stage:</translation>
    </message>
</context>
</TS>
