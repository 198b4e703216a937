<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AboutTab</name>
    <message>
        <source>插图：草地上的幼苗和木牌</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>------专为手工的你制造</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>程序说明</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tendrilo 是为农场游戏玩家手工计算而做的小工具：按种植时间预算作物和动物的收获时间，按好友田里的生长阶段和剩余时间算出成熟时间，把要偷的果实排进偷取顺序表，并在成熟前用闹钟提醒。所有数据都来自程序内置的生长时间表，程序从不连接游戏。</source>
        <translation type="unfinished"></translation>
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
        <source>Fenwold农场论坛链接</source>
        <translation>Fenwold farm forum link</translation>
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
    <name>HarvestSchedule</name>
    <message>
        <source>本作物为单季作物！</source>
        <translation>One season only!</translation>
    </message>
    <message>
        <source>本作物为二季作物！</source>
        <translation>Two seasons only!</translation>
    </message>
    <message>
        <source>本作物为三季作物！</source>
        <translation>Three seasons only!</translation>
    </message>
    <message>
        <source>本作物为四季作物！</source>
        <translation>Four seasons only!</translation>
    </message>
    <message numerus="yes">
        <source>此动物只能生产%n次</source>
        <translation>
            <numerusform>Only one yield</numerusform>
            <numerusform>Only %n yields</numerusform>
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
    <name>MainWindow</name>
    <message>
        <source>点击参观我的空间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>功能选项卡</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>农、牧场切换</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>好友名单编辑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>帮助</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>农场数据计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>牧场数据计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>好友编辑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>问题反馈</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用说明</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关于</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenwold论坛</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>软件使用交流群：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加群注明&quot;计算器&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>群内尽量不要加好友，此群仅用作软件交流。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>该窗口15秒后自动关闭</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StealListTab</name>
    <message>
        <source>偷取顺序表</source>
        <translation type="unfinished"></translation>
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
    <name>StealTime</name>
    <message>
        <source>请输入玩家标记</source>
        <translation>Enter a player tag</translation>
    </message>
    <message>
        <source>先选择好目标植物</source>
        <translation>Choose a kind first</translation>
    </message>
    <message>
        <source>小时数为0时请输入0！</source>
        <translation>Enter 0 for no hours!</translation>
    </message>
    <message>
        <source>分钟数为0时请输入0！</source>
        <translation>Enter 0 for no minutes!</translation>
    </message>
    <message>
        <source>请输入正确的分钟数！</source>
        <translation>Enter valid minutes!</translation>
    </message>
    <message>
        <source>分钟数不能大于60！</source>
        <translation>No more than 60 minutes!</translation>
    </message>
    <message>
        <source>请输入正确的小时数！</source>
        <translation>Enter valid hours!</translation>
    </message>
    <message>
        <source>所选种类没有这个季别或阶段的生长数据！</source>
        <translation>No growth data for this season or stage!</translation>
    </message>
    <message>
        <source>计算结果超出可显示的日期范围！</source>
        <translation>Result is out of the date range!</translation>
    </message>
    <message>
        <source>作物下次成熟将在%1</source>
        <translation>Ripe at %1</translation>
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
        <translation>Friend&apos;s (or your) crop:</translation>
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
        <translation>Time to that stage:</translation>
    </message>
    <message>
        <source>剩余小时数</source>
        <translation>Hours left</translation>
    </message>
    <message>
        <source>小时</source>
        <translation>h</translation>
    </message>
    <message>
        <source>剩余分钟数</source>
        <translation>Minutes left</translation>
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
        <translation>Raised at:</translation>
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
        <translation>Raising date</translation>
    </message>
    <message>
        <source>种植时间</source>
        <translation>Planting time</translation>
    </message>
    <message>
        <source>饲养时间</source>
        <translation>Raising time</translation>
    </message>
    <message>
        <source>请正确选择种植植物！</source>
        <translation>Please choose a crop!</translation>
    </message>
    <message>
        <source>请正确选择饲养动物！</source>
        <translation>Please choose an animal!</translation>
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
</context>
<context>
    <name>tendrilo::StealTimeTab</name>
    <message>
        <source>偷取时间计算</source>
        <translation>Steal time</translation>
    </message>
    <message>
        <source>选择好友（或自己）种植的种类：</source>
        <translation>Friend&apos;s (or your) crop:</translation>
    </message>
    <message>
        <source>选择好友（或自己）饲养的种类：</source>
        <translation>Friend&apos;s (or your) animal:</translation>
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
        <translation>Time to that stage:</translation>
    </message>
    <message>
        <source>    该阶段剩余时间：</source>
        <translation>Time left in stage:</translation>
    </message>
</context>
</TS>
