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
        <translation>------Made for hand counting</translation>
    </message>
    <message>
        <source>程序说明</source>
        <translation>About the program</translation>
    </message>
    <message>
        <source>Tendrilo 是为农场游戏玩家手工计算而做的小工具：按种植时间预算作物和动物的收获时间，按好友田里的生长阶段和剩余时间算出成熟时间，把要偷的果实排进偷取顺序表，并在成熟前用闹钟提醒。所有数据都来自程序内置的生长时间表，程序从不连接游戏。</source>
        <translation>Tendrilo is a small tool for farm game players who count by hand: it forecasts when crops and animals are ready from the time they were planted, works out when a crop on a friend&apos;s farm ripens from its stage and the time left, puts the crops to steal into a steal order list, and rings an alarm before they ripen. All figures come from growth tables built into the program; it never talks to the game.</translation>
    </message>
</context>
<context>
    <name>AlarmPopup</name>
    <message>
        <source>刷屏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5分钟后再提醒</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AlarmTab</name>
    <message>
        <source>开启闹钟提示功能</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>登录时自动启动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>登录桌面时在托盘中启动本程序（没有托盘时最小化），开着的闹钟随之生效</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提前</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提前提示秒数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>秒提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>声音选择：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>声音文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>试听</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>完成设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消闹钟</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>闹钟使用说明：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>闹钟使用说明</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>      闹钟卡机以及显示时间不对等问题已经解决，大家可以放心使用，谢谢


</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ForecastTab</name>
    <message>
        <source>选择种植作物：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输入种植时间：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计算收获时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选用当前时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>作物成熟表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第一季收获时间：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第二季收获时间：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第三季收获时间：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第四季收获时间：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第五季收获时间：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加入列表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清空内容</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FriendEditor</name>
    <message>
        <source>好友编辑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>好友名单</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>玩家标记</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenwold农场论坛链接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>玩家标记：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>添加</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全删</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GuiMain</name>
    <message>
        <source>Tendrilo 已经打开了 %1，但没有回应。</source>
        <translation>Tendrilo already has %1 open but does not answer.</translation>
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
        <translation>Feedback</translation>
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
    <name>NoticeWindow</name>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>软件使用交流群：</source>
        <translation>User group: </translation>
    </message>
    <message>
        <source>加群注明&quot;计算器&quot;</source>
        <translation>Say &quot;calculator&quot; when you ask to join</translation>
    </message>
    <message>
        <source>群内尽量不要加好友，此群仅用作软件交流。</source>
        <translation>Please add no friends: the group is for the program.</translation>
    </message>
    <message>
        <source>该窗口15秒后自动关闭</source>
        <translation>This window closes in 15 seconds</translation>
    </message>
</context>
<context>
    <name>StealListTab</name>
    <message>
        <source>偷取顺序表</source>
        <translation type="unfinished">Steal order list</translation>
    </message>
    <message>
        <source>&quot;刷新&quot;键即自动排序</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刷新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重新计算剩余时间并排序（F5）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除过期记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出到 Excel 工作簿（Ctrl+E）</source>
        <translation type="unfinished"></translation>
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
    <name>StealTimeTab</name>
    <message>
        <source>选择好友（或自己）种植的种类：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>季别选择</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>季别选择：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第1季</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第2季</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第3季</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第4季</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第5季</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>阶段选择</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>阶段选择：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发芽</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>小叶子</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大叶子</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开花</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>成熟</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>到达该阶段剩余时间：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>剩余小时数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>小时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>剩余分钟数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>玩家标记：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>玩家标记</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计算剩余时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计算结果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计算结果：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加入列表</source>
        <translation type="unfinished"></translation>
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
        <translation>Steal order list</translation>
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
        <translation>   Thanks for using Tendrilo. Today is %1: have a happy day</translation>
    </message>
    <message>
        <source>软件使用交流群：%1</source>
        <translation>User group: %1</translation>
    </message>
    <message>
        <source>显示主窗口</source>
        <translation>Show window</translation>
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
        <translation>&lt;p&gt;&lt;b&gt;Tendrilo %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Farm game helper: harvest forecasts, steal times, a steal order list and an alarm.&lt;/p&gt;&lt;p&gt;Licence: the GNU General Public License (GPL), version 3 or (at your option) any later version. This program comes with no warranty.&lt;/p&gt;&lt;p&gt;Data folder: &lt;a href=&quot;%2&quot;&gt;%3&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
</context>
</TS>
