<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BiosUpgradeDialog</name>
    <message>
        <source>BiosUpgrade</source>
        <translation>BIOS升级</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Upgrading the printer BIOS, it will take about 1 minute, please wait..&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;正在升级打印机BIOS，大约需要1分钟，请稍候..&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HeightSystem</name>
    <message>
        <source>Height System</source>
        <translation>测高系统</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Detector Height:</source>
        <translation>测高器高度:</translation>
    </message>
    <message>
        <source>Head to Paper:</source>
        <translation>喷头到介质:</translation>
    </message>
    <message>
        <source>X Positon:</source>
        <translation>X位置:</translation>
    </message>
    <message>
        <source>Z Axis Speed：</source>
        <translation>Z轴速度：</translation>
    </message>
    <message>
        <source>Paper Thick：</source>
        <translation>介质厚度：</translation>
    </message>
    <message>
        <source>Y Position：</source>
        <translation>Y位置：</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Print History</source>
        <translation>打印历史</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Print Date</source>
        <translation>打印日期</translation>
    </message>
    <message>
        <source>Print Time</source>
        <translation>打印时间</translation>
    </message>
    <message>
        <source>Printed Len(m)</source>
        <translation>已打印长度(m)</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>重新激活</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
</context>
<context>
    <name>KDVexlor</name>
    <message>
        <source>Off line</source>
        <translation>脱机</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>正在连接...</translation>
    </message>
    <message>
        <source>Control Settings</source>
        <translation>控制设置</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Print Settings</source>
        <translation>打印设置</translation>
    </message>
    <message>
        <source>Print Heads</source>
        <translation>喷头</translation>
    </message>
    <message>
        <source>Factory Config</source>
        <translation>出厂配置</translation>
    </message>
    <message>
        <source>Message: %1</source>
        <translation>消息：%1</translation>
    </message>
    <message>
        <source>keep wet operation failed.</source>
        <translation>保湿操作失败。</translation>
    </message>
    <message>
        <source>Print heads have been kept wet.</source>
        <translation>喷头已进入保湿。</translation>
    </message>
    <message>
        <source>Print heads has left tray.</source>
        <translation>喷头已离开保湿位。</translation>
    </message>
    <message>
        <source>A job is printing. Stop the print and quit?
No keeps the printer working.</source>
        <translation>正在打印作业。停止打印并退出吗？
选择“否”则打印机继续工作。</translation>
    </message>
    <message>
        <source>A calibration image is printing. Stop the print and quit?
No keeps the printer working.</source>
        <translation>正在打印校准图像。停止打印并退出吗？
选择“否”则打印机继续工作。</translation>
    </message>
    <message>
        <source>The printer is carrying out a command. Stop it and quit?
No keeps the printer working.</source>
        <translation>打印机正在执行命令。停止并退出吗？
选择“否”则打印机继续工作。</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>KDVexlorClass</name>
    <message>
        <source>KDVexlor</source>
        <translation>KDVexlor</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>脱机</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>空闲</translation>
    </message>
    <message>
        <source>Neg.Pressure</source>
        <translation>负压</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/icon/colorModule.png&quot;/&gt;Colors:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/icon/colorModule.png&quot;/&gt;彩色:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/icon/whitemodule.png&quot;/&gt;White:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/icon/whitemodule.png&quot;/&gt;白色:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Heater(℃)</source>
        <translation>加热(℃)</translation>
    </message>
    <message>
        <source>Media:</source>
        <translation>介质:</translation>
    </message>
    <message>
        <source>Ink Box:</source>
        <translation>墨盒:</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Miriam Fixed&apos;; font-size:10pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Miriam Fixed&apos;; font-size:10pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Quick Print</source>
        <translation>快速打印</translation>
    </message>
    <message>
        <source>Quick Setting</source>
        <translation>快速设置</translation>
    </message>
    <message>
        <source>Car Speed:</source>
        <translation>小车速度:</translation>
    </message>
    <message>
        <source>Print Direction:</source>
        <translation>打印方向:</translation>
    </message>
    <message>
        <source>Height Speed</source>
        <translation>高速</translation>
    </message>
    <message>
        <source>Medium Speed</source>
        <translation>中速</translation>
    </message>
    <message>
        <source>Low Speed</source>
        <translation>低速</translation>
    </message>
    <message>
        <source>Uni-Forward</source>
        <translation>单向正向</translation>
    </message>
    <message>
        <source>Bidi-Forward</source>
        <translation>双向正向</translation>
    </message>
    <message>
        <source>Uni-Reverse</source>
        <translation>单向反向</translation>
    </message>
    <message>
        <source>Bidi-Reverse</source>
        <translation>双向反向</translation>
    </message>
    <message>
        <source>Pager Header:</source>
        <translation>纸头位置:</translation>
    </message>
    <message>
        <source>Margin:</source>
        <translation>边距:</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Pass:</source>
        <translation>Pass数:</translation>
    </message>
    <message>
        <source>Step:</source>
        <translation>步进:</translation>
    </message>
    <message>
        <source>1Pass</source>
        <translation>1Pass</translation>
    </message>
    <message>
        <source>2Pass</source>
        <translation>2Pass</translation>
    </message>
    <message>
        <source>3Pass</source>
        <translation>3Pass</translation>
    </message>
    <message>
        <source>4Pass</source>
        <translation>4Pass</translation>
    </message>
    <message>
        <source>5Pass</source>
        <translation>5Pass</translation>
    </message>
    <message>
        <source>6Pass</source>
        <translation>6Pass</translation>
    </message>
    <message>
        <source>7Pass</source>
        <translation>7Pass</translation>
    </message>
    <message>
        <source>8Pass</source>
        <translation>8Pass</translation>
    </message>
    <message>
        <source>9Pass</source>
        <translation>9Pass</translation>
    </message>
    <message>
        <source>10Pass</source>
        <translation>10Pass</translation>
    </message>
    <message>
        <source>11Pass</source>
        <translation>11Pass</translation>
    </message>
    <message>
        <source>12Pass</source>
        <translation>12Pass</translation>
    </message>
    <message>
        <source>13Pass</source>
        <translation>13Pass</translation>
    </message>
    <message>
        <source>14Pass</source>
        <translation>14Pass</translation>
    </message>
    <message>
        <source>15Pass</source>
        <translation>15Pass</translation>
    </message>
    <message>
        <source>16Pass</source>
        <translation>16Pass</translation>
    </message>
    <message>
        <source>17Pass</source>
        <translation>17Pass</translation>
    </message>
    <message>
        <source>18Pass</source>
        <translation>18Pass</translation>
    </message>
    <message>
        <source>19Pass</source>
        <translation>19Pass</translation>
    </message>
    <message>
        <source>20Pass</source>
        <translation>20Pass</translation>
    </message>
    <message>
        <source>21Pass</source>
        <translation>21Pass</translation>
    </message>
    <message>
        <source>22Pass</source>
        <translation>22Pass</translation>
    </message>
    <message>
        <source>23Pass</source>
        <translation>23Pass</translation>
    </message>
    <message>
        <source>24Pass</source>
        <translation>24Pass</translation>
    </message>
    <message>
        <source>25Pass</source>
        <translation>25Pass</translation>
    </message>
    <message>
        <source>26Pass</source>
        <translation>26Pass</translation>
    </message>
    <message>
        <source>27Pass</source>
        <translation>27Pass</translation>
    </message>
    <message>
        <source>28Pass</source>
        <translation>28Pass</translation>
    </message>
    <message>
        <source>29Pass</source>
        <translation>29Pass</translation>
    </message>
    <message>
        <source>30Pass</source>
        <translation>30Pass</translation>
    </message>
    <message>
        <source>Use File Settings </source>
        <translation>使用文件设置 </translation>
    </message>
    <message>
        <source>Return to Y origin </source>
        <translation>返回Y原点 </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete After Print</source>
        <translation>打印后删除</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Dimensions(m)</source>
        <translation>尺寸(m)</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>速度:</translation>
    </message>
    <message>
        <source>Productivity:</source>
        <translation>产能:</translation>
    </message>
</context>
<context>
    <name>MachinePageRules</name>
    <message>
        <source>Machine commands are refused while a print is running.</source>
        <translation>打印过程中不允许执行机器命令。</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>PrinterDriver</name>
    <message>
        <source>Printer driver library not found: no path given.</source>
        <translation>未找到打印机驱动库：未指定路径。</translation>
    </message>
    <message>
        <source>Printer driver library %1 cannot be loaded: %2</source>
        <translation>无法加载打印机驱动库 %1：%2</translation>
    </message>
    <message>
        <source>Printer driver library %1 lacks the function(s) %2; the printer stays offline.</source>
        <translation>打印机驱动库 %1 缺少函数 %2；打印机保持脱机。</translation>
    </message>
</context>
<context>
    <name>QAbout</name>
    <message>
        <source>No Printer</source>
        <translation>无打印机</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>Change to</source>
        <translation>切换到</translation>
    </message>
    <message>
        <source>PrinterHead: %1

</source>
        <translation>喷头型号：%1

</translation>
    </message>
    <message>
        <source>Head Count: %1

</source>
        <translation>喷头数量：%1

</translation>
    </message>
    <message>
        <source>Colors: %1

</source>
        <translation>颜色数：%1

</translation>
    </message>
    <message>
        <source>DO NOT found Printer driver!

Please setup correct driver first.</source>
        <translation>未找到打印机驱动！

请先安装正确的驱动。</translation>
    </message>
    <message>
        <source>XQVexlor</source>
        <translation>XQVexlor</translation>
    </message>
    <message>
        <source>The printer could not be set up: %1 was not saved.
%2</source>
        <translation>无法设置打印机：%1 未保存。
%2</translation>
    </message>
    <message>
        <source>Please restart the software to make the change take effect.</source>
        <translation>请重新启动软件以使更改生效。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>Num</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Export Tips</source>
        <translation>导出提示</translation>
    </message>
    <message>
        <source>Excel is not detected, the export file will be saved as txt format.</source>
        <translation>未检测到Excel，导出文件将保存为txt格式。</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Export alarm log file failed</source>
        <translation>导出报警日志文件失败</translation>
    </message>
    <message>
        <source>Export Finished</source>
        <translation>导出完成</translation>
    </message>
    <message>
        <source>Open the exported file?       </source>
        <translation>打开导出的文件吗？       </translation>
    </message>
    <message>
        <source>Export log failed</source>
        <translation>导出日志失败</translation>
    </message>
    <message>
        <source>Export log successfully</source>
        <translation>导出日志成功</translation>
    </message>
    <message>
        <source>%1feet</source>
        <translation>%1英尺</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1m</translation>
    </message>
</context>
<context>
    <name>QErrorString</name>
    <message>
        <source>error code is exception.</source>
        <translation>错误代码异常。</translation>
    </message>
    <message>
        <source>--unknown error code</source>
        <translation>--未知错误代码</translation>
    </message>
    <message>
        <source>
--</source>
        <translation>
--</translation>
    </message>
    <message>
        <source>
--Err: System has an error!</source>
        <translation>
--错误：系统出错！</translation>
    </message>
    <message>
        <source>
--Err: PC memory allocation is failed.</source>
        <translation>
--错误：电脑内存分配失败。</translation>
    </message>
    <message>
        <source>
--Err: RIP file&apos;s resolution is not supported.</source>
        <translation>
--错误：不支持该RIP文件的分辨率。</translation>
    </message>
    <message>
        <source>
--Err: The color&apos;s count of Image is not supported.</source>
        <translation>
--错误：不支持该图像的颜色数。</translation>
    </message>
    <message>
        <source>
--Err: Image is out of range.
Please check the size of the image, Margin and pageHeader of printing.</source>
        <translation>
--错误：图像超出范围。
请检查图像尺寸、打印边距和纸头位置。</translation>
    </message>
    <message>
        <source>
--Err: Printing be terminated.</source>
        <translation>
--错误：打印被终止。</translation>
    </message>
    <message>
        <source>
--Err: Belt will be printed outside the media, Please reset the belt width or space with the image.</source>
        <translation>
--错误：彩条将打印到介质以外，请重新设置彩条宽度或与图像的间距。</translation>
    </message>
    <message>
        <source>
--Err: RIP file can&apos;t be opened.</source>
        <translation>
--错误：无法打开RIP文件。</translation>
    </message>
    <message>
        <source>
--Err: RIP file has an error.</source>
        <translation>
--错误：RIP文件有错误。</translation>
    </message>
    <message>
        <source>
--Alarm: Carriage collision protector is still worked.</source>
        <translation>
--报警：小车防撞保护仍处于触发状态。</translation>
    </message>
    <message>
        <source>
--Alarm: Printer is being manual operation status.</source>
        <translation>
--报警：打印机处于手动操作状态。</translation>
    </message>
    <message>
        <source>
--Alarm: Media flatten roller is not on rear position.</source>
        <translation>
--报警：介质压平辊不在后位。</translation>
    </message>
    <message>
        <source>
--Alarm: Process liquor shower is not in position.</source>
        <translation>
--报警：处理液喷淋装置不在位。</translation>
    </message>
    <message>
        <source>
--Alarm: Pressing machine is not in position.</source>
        <translation>
--报警：压辊装置不在位。</translation>
    </message>
    <message>
        <source>
--Alarm: The front media flatness sensor is signaled.</source>
        <translation>
--报警：前介质平整度传感器已触发。</translation>
    </message>
    <message>
        <source>
--Alarm: The rear media flatness sensor is signaled.</source>
        <translation>
--报警：后介质平整度传感器已触发。</translation>
    </message>
    <message>
        <source>
--Alarm: The media feed mode is not in auto status.</source>
        <translation>
--报警：送料模式不在自动状态。</translation>
    </message>
    <message>
        <source>
--Alarm: Carriage height value has an exception.</source>
        <translation>
--报警：小车高度值异常。</translation>
    </message>
    <message>
        <source>
--Alarm: No media can be fed.</source>
        <translation>
--报警：无介质可送。</translation>
    </message>
    <message>
        <source>
--Alarm: No media can be Rolled back.</source>
        <translation>
--报警：无介质可回卷。</translation>
    </message>
    <message>
        <source>
--Alarm: printer is enforced into manual operation status--No media can be Rolled back.</source>
        <translation>
--报警：打印机被强制进入手动操作状态--无介质可回卷。</translation>
    </message>
    <message>
        <source>
--Alarm: --.</source>
        <translation>
--报警：--。</translation>
    </message>
    <message>
        <source>
--Alarm: Belt cleaning sink is not in position.</source>
        <translation>
--报警：导带清洗水槽不在位。</translation>
    </message>
    <message>
        <source>
--Err: Head control board&apos;s initialization parameter has an error.</source>
        <translation>
--错误：喷头控制板初始化参数有误。</translation>
    </message>
    <message>
        <source>
--Err: Head control board&apos;s initialization is failed.</source>
        <translation>
--错误：喷头控制板初始化失败。</translation>
    </message>
    <message>
        <source>
--Err: Setting Head control board Printing parameter is failed.</source>
        <translation>
--错误：设置喷头控制板打印参数失败。</translation>
    </message>
    <message>
        <source>
--Err: Setting Head control board working mode is failed.</source>
        <translation>
--错误：设置喷头控制板工作模式失败。</translation>
    </message>
    <message>
        <source>
--Err: Print Head command is failed. -- of HCB</source>
        <translation>
--错误：喷头命令失败。-- 喷头控制板</translation>
    </message>
    <message>
        <source>
--Err: Peripherals control board&apos;s Initialization is failed.</source>
        <translation>
--错误：外设控制板初始化失败。</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: carriage up and down.</source>
        <translation>
--错误：外设控制板命令失败。 
--动作：小车升降。</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: press ink.</source>
        <translation>
--错误：外设控制板命令失败。 
--动作：压墨。</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: wipe head.</source>
        <translation>
--错误：外设控制板命令失败。 
--动作：刮墨。</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: keeping wet.</source>
        <translation>
--错误：外设控制板命令失败。 
--动作：保湿。</translation>
    </message>
    <message>
        <source>
--Err: Command of Peripherals control board is failed. 
--Act: reading Peripherals status.</source>
        <translation>
--错误：外设控制板命令失败。 
--动作：读取外设状态。</translation>
    </message>
    <message>
        <source>
--Err: Command of Peripherals control board is failed. 
--Act: degas OnOff.</source>
        <translation>
--错误：外设控制板命令失败。 
--动作：脱气开关。</translation>
    </message>
    <message>
        <source>
--Err: Command of Peripherals control board is failed. 
--Act: belt heater OnOff.</source>
        <translation>
--错误：外设控制板命令失败。 
--动作：导带加热开关。</translation>
    </message>
    <message>
        <source>
--Err: Command of Peripherals control board is failed. 
--Act: belt Cleaning OnOff.</source>
        <translation>
--错误：外设控制板命令失败。 
--动作：导带清洗开关。</translation>
    </message>
    <message>
        <source>
--Err: Command of Peripherals control board is failed. 
--Act: brush whirl OnOff.</source>
        <translation>
--错误：外设控制板命令失败。 
--动作：毛刷旋转开关。</translation>
    </message>
    <message>
        <source>
--Err: Command of Peripherals control board is failed. 
--Act: setting Work mode.</source>
        <translation>
--错误：外设控制板命令失败。 
--动作：设置工作模式。</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: Spraying process liquor.</source>
        <translation>
--错误：外设控制板命令失败。 
--动作：喷淋处理液。</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: pressing.</source>
        <translation>
--错误：外设控制板命令失败。 
--动作：压辊。</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: resetting negative Pressure.</source>
        <translation>
--错误：外设控制板命令失败。 
--动作：重置负压。</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: belt dryer OnOff.</source>
        <translation>
--错误：外设控制板命令失败。 
--动作：导带烘干开关。</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: Reading the status of carriage Collision protector.</source>
        <translation>
--错误：外设控制板命令失败。 
--动作：读取小车防撞保护状态。</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: Reseting the signal of Collision protector.</source>
        <translation>
--错误：外设控制板命令失败。 
--动作：复位防撞保护信号。</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: reading PCB&apos;s working mode.</source>
        <translation>
--错误：外设控制板命令失败。 
--动作：读取外设控制板工作模式。</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: reading Peripherals Limit switch.</source>
        <translation>
--错误：外设控制板命令失败。 
--动作：读取外设限位开关。</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: reading carriage height.</source>
        <translation>
--错误：外设控制板命令失败。 
--动作：读取小车高度。</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: flatten roller OnOff.</source>
        <translation>
--错误：外设控制板命令失败。 
--动作：压平辊开关。</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: Reading flatten roller&apos;s status.</source>
        <translation>
--错误：外设控制板命令失败。 
--动作：读取压平辊状态。</translation>
    </message>
    <message>
        <source>
--Err:</source>
        <translation>
--错误：</translation>
    </message>
    <message>
        <source>
--Err: Moving system&apos;s initialization is failed.</source>
        <translation>
--错误：运动系统初始化失败。</translation>
    </message>
    <message>
        <source>
--Err: Moving system&apos;s initialization parameter has an error.</source>
        <translation>
--错误：运动系统初始化参数有误。</translation>
    </message>
    <message>
        <source>
--Err: Motor servo driver&apos;s resetting is failed.</source>
        <translation>
--错误：电机伺服驱动器复位失败。</translation>
    </message>
    <message>
        <source>
--Err: The movement command is failed.</source>
        <translation>
--错误：运动命令失败。</translation>
    </message>
    <message>
        <source>
--Err: The command of IsHome is failed.</source>
        <translation>
--错误：回原点检测命令失败。</translation>
    </message>
    <message>
        <source>
--Err: The command of getting motor&apos;s position is failed.</source>
        <translation>
--错误：获取电机位置命令失败。</translation>
    </message>
    <message>
        <source>
--Err: The command of reading the Status of Carriage height limit switch is failed.</source>
        <translation>
--错误：读取小车高度限位开关状态命令失败。</translation>
    </message>
    <message>
        <source>
--Err: The movement of Carriage up and down is failed.</source>
        <translation>
--错误：小车升降运动失败。</translation>
    </message>
    <message>
        <source>
--Err: The movement is interrupted.</source>
        <translation>
--错误：运动被中断。</translation>
    </message>
    <message>
        <source>
--Err: The data transfer card&apos;s initialization is failed.</source>
        <translation>
--错误：数据传输卡初始化失败。</translation>
    </message>
    <message>
        <source>
--Alarm: The safety door is not closed.</source>
        <translation>
--报警：安全门未关闭。</translation>
    </message>
    <message>
        <source>
--Err: The data engine module&apos;s initialization is failed.</source>
        <translation>
--错误：数据引擎模块初始化失败。</translation>
    </message>
    <message>
        <source>
--Err: The data engine module_0&apos;s creating is failed.</source>
        <translation>
--错误：数据引擎模块_0创建失败。</translation>
    </message>
    <message>
        <source>
--Err: The data engine module_1&apos;s creating is failed.</source>
        <translation>
--错误：数据引擎模块_1创建失败。</translation>
    </message>
    <message>
        <source>
--Err: The data Processing has an error.</source>
        <translation>
--错误：数据处理出错。</translation>
    </message>
</context>
<context>
    <name>QHeadparameter_Konica</name>
    <message>
        <source>Read</source>
        <translation>读取</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Adjust Voltage</source>
        <translation>调整电压</translation>
    </message>
    <message>
        <source>Base Voltage</source>
        <translation>基准电压</translation>
    </message>
    <message>
        <source>Reading temperature...</source>
        <translation>正在读取温度...</translation>
    </message>
    <message>
        <source>Writing temperature...</source>
        <translation>正在写入温度...</translation>
    </message>
    <message>
        <source>Reading Voltage offset...</source>
        <translation>正在读取电压偏移...</translation>
    </message>
    <message>
        <source>Writing Voltage adjust value...</source>
        <translation>正在写入电压调整值...</translation>
    </message>
    <message>
        <source>unknown error code</source>
        <translation>未知错误代码</translation>
    </message>
    <message>
        <source>Temperature writing is successfully.</source>
        <translation>温度写入成功。</translation>
    </message>
    <message>
        <source>Temperature writing is failed!--%1</source>
        <translation>温度写入失败！--%1</translation>
    </message>
    <message>
        <source>Voltage writing is successfully.</source>
        <translation>电压写入成功。</translation>
    </message>
    <message>
        <source>Voltage writing is failed!--%1</source>
        <translation>电压写入失败！--%1</translation>
    </message>
    <message>
        <source>Temperature reading is failed!--%1</source>
        <translation>温度读取失败！--%1</translation>
    </message>
    <message>
        <source>Temperature reading is successfully.</source>
        <translation>温度读取成功。</translation>
    </message>
    <message>
        <source>Temperature reading is failed! --return Value is abnormal!</source>
        <translation>温度读取失败！--返回值异常！</translation>
    </message>
    <message>
        <source>some heads temperature is abnormal!</source>
        <translation>部分喷头温度异常！</translation>
    </message>
    <message>
        <source>Voltage reading is failed!--%1</source>
        <translation>电压读取失败！--%1</translation>
    </message>
    <message>
        <source>Voltage reading is successfully.</source>
        <translation>电压读取成功。</translation>
    </message>
    <message>
        <source>Voltage reading is failed, --return Value is abnormal!</source>
        <translation>电压读取失败，--返回值异常！</translation>
    </message>
    <message>
        <source>Some heads voltage can&apos;t be read! --return Value is abnormal!</source>
        <translation>部分喷头电压无法读取！--返回值异常！</translation>
    </message>
</context>
<context>
    <name>QHeightSystem</name>
    <message>
        <source>Measure height...</source>
        <translation>正在测高...</translation>
    </message>
    <message>
        <source>measuring height is finished.</source>
        <translation>测高完成。</translation>
    </message>
    <message>
        <source>measuring height is failed.</source>
        <translation>测高失败。</translation>
    </message>
    <message>
        <source>Measuring height is refused while a print is running.</source>
        <translation>打印过程中不允许测量高度。</translation>
    </message>
</context>
<context>
    <name>QHistory</name>
    <message>
        <source>Printed Len(feet)</source>
        <translation>已打印长度(英尺)</translation>
    </message>
    <message>
        <source>Printed Len(m)</source>
        <translation>已打印长度(m)</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Export Tips</source>
        <translation>导出提示</translation>
    </message>
    <message>
        <source>Excel is not detected, the export file will be saved as text-based format.</source>
        <translation>未检测到Excel，导出文件将保存为文本格式。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Export Finished</source>
        <translation>导出完成</translation>
    </message>
    <message>
        <source>Open the exported file?       </source>
        <translation>打开导出的文件吗？       </translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>导出失败</translation>
    </message>
    <message>
        <source>The history could not be saved as
%1

%2</source>
        <translation>打印历史无法保存为
%1

%2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No File
Selected</source>
        <translation>未选择
文件</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在加载...</translation>
    </message>
    <message>
        <source>File
Not Exist</source>
        <translation>文件
不存在</translation>
    </message>
    <message>
        <source>File
Can&apos;t Open</source>
        <translation>文件
无法打开</translation>
    </message>
    <message>
        <source>Resolution
Error</source>
        <translation>分辨率
错误</translation>
    </message>
    <message>
        <source>Color count
Error</source>
        <translation>颜色数
错误</translation>
    </message>
    <message>
        <source>Preivew
Auto Off</source>
        <translation>预览
自动关闭</translation>
    </message>
</context>
<context>
    <name>QPrinterConfig_Konica</name>
    <message>
        <source>pass</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>Cleaning spray is enabled.</source>
        <translation>闪喷已开启。</translation>
    </message>
    <message>
        <source>Cleaning spray is disabled.</source>
        <translation>闪喷已关闭。</translation>
    </message>
    <message>
        <source>Cleaning spray command is failed.
%1</source>
        <translation>闪喷命令失败。
%1</translation>
    </message>
    <message>
        <source>unknown error code</source>
        <translation>未知错误代码</translation>
    </message>
    <message>
        <source>The board data could not be read from the printer; nothing was written to it.</source>
        <translation>无法从打印机读取板卡数据；未向其写入任何内容。</translation>
    </message>
    <message>
        <source>The board data could not be written to the printer.</source>
        <translation>无法将板卡数据写入打印机。</translation>
    </message>
    <message>
        <source>The UV lamp status could not be read from the printer; the lamps were left as they are.</source>
        <translation>无法从打印机读取UV灯状态；UV灯保持原状。</translation>
    </message>
    <message>
        <source>The UV lamp status could not be written to the printer.</source>
        <translation>无法将UV灯状态写入打印机。</translation>
    </message>
    <message>
        <source>The service colours could not be sent to the printer; they were not saved.</source>
        <translation>无法将维护颜色发送到打印机；未保存。</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>层</translation>
    </message>
    <message>
        <source>Ink Type</source>
        <translation>墨水类型</translation>
    </message>
    <message>
        <source>Layer%1</source>
        <translation>第%1层</translation>
    </message>
</context>
<context>
    <name>QPrinterControl_Kenica</name>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Carriage is moving</source>
        <translation>小车正在移动</translation>
    </message>
    <message>
        <source>Belt or beam is moving</source>
        <translation>导带或横梁正在移动</translation>
    </message>
    <message>
        <source>carriage height is adjusting...</source>
        <translation>正在调整小车高度...</translation>
    </message>
    <message>
        <source>unknown error code</source>
        <translation>未知错误代码</translation>
    </message>
    <message>
        <source>Carriage motion is finished.</source>
        <translation>小车运动完成。</translation>
    </message>
    <message>
        <source>Carriage motion is failed.
%1</source>
        <translation>小车运动失败。
%1</translation>
    </message>
    <message>
        <source>Belt motion is finished.</source>
        <translation>导带运动完成。</translation>
    </message>
    <message>
        <source>Belt motion is failed.
%1</source>
        <translation>导带运动失败。
%1</translation>
    </message>
    <message>
        <source>Carriage is Lifted upmost.</source>
        <translation>小车已升至最高位。</translation>
    </message>
    <message>
        <source>Carriage lifting is failed.
%1</source>
        <translation>小车升降失败。
%1</translation>
    </message>
    <message>
        <source>Carriage is lifted downmost.</source>
        <translation>小车已降至最低位。</translation>
    </message>
    <message>
        <source>measuring media is finished.</source>
        <translation>介质测量完成。</translation>
    </message>
    <message>
        <source>measuring media is failed.
%1</source>
        <translation>介质测量失败。
%1</translation>
    </message>
    <message>
        <source>Heads auto clean is finished.</source>
        <translation>喷头自动清洗完成。</translation>
    </message>
    <message>
        <source>Heads auto clean is failed.
%1</source>
        <translation>喷头自动清洗失败。
%1</translation>
    </message>
    <message>
        <source>Ink pressing is finished.</source>
        <translation>压墨完成。</translation>
    </message>
    <message>
        <source>Ink pressing is failed.
%1</source>
        <translation>压墨未能完成。
%1</translation>
    </message>
    <message>
        <source>Heads wiping is finished.</source>
        <translation>刮墨完成。</translation>
    </message>
    <message>
        <source>Heads wiping is failed.
%1</source>
        <translation>刮墨未能完成。
%1</translation>
    </message>
    <message>
        <source>Loading ink successfully.</source>
        <translation>上墨成功。</translation>
    </message>
    <message>
        <source>Loading ink is failed.
%1</source>
        <translation>上墨失败。
%1</translation>
    </message>
    <message>
        <source>Set step speed finished.</source>
        <translation>步进速度设置完成。</translation>
    </message>
    <message>
        <source>Set step speed failed.
%1</source>
        <translation>步进速度设置失败。
%1</translation>
    </message>
</context>
<context>
    <name>QPrinterParamSetting_Konica</name>
    <message>
        <source>Left Offset</source>
        <translation>左偏移</translation>
    </message>
    <message>
        <source>Right Offset</source>
        <translation>右偏移</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Group1-2  </source>
        <translation>组1-2  </translation>
    </message>
    <message>
        <source>Group2-3</source>
        <translation>组2-3</translation>
    </message>
    <message>
        <source>Group%1-%2</source>
        <translation>组%1-%2</translation>
    </message>
    <message>
        <source>The step could not be revised.</source>
        <translation>无法修正步进值。</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Start to print calibration image: %1</source>
        <translation>开始打印校准图：%1</translation>
    </message>
    <message>
        <source>Start Calibration printing...</source>
        <translation>开始校准打印...</translation>
    </message>
    <message>
        <source>Calibration printing is finished successfully.</source>
        <translation>校准打印成功完成。</translation>
    </message>
    <message>
        <source>Calibration printing was terminated.</source>
        <translation>校准打印已终止。</translation>
    </message>
    <message>
        <source>Calibration printing is failed.</source>
        <translation>校准打印失败。</translation>
    </message>
    <message>
        <source>Calibration printing is refused while a print is running.</source>
        <translation>打印过程中不允许校准打印。</translation>
    </message>
</context>
<context>
    <name>QPrnFileXMLParser</name>
    <message>
        <source>The job list could not be read and was kept as %1; starting with an empty list.</source>
        <translation>无法读取任务列表，已保留为 %1；以空列表启动。</translation>
    </message>
    <message>
        <source>The job list is larger than %1 MB and was kept as %2; starting with an empty list.</source>
        <translation>任务列表大于 %1 MB，已保留为 %2；以空列表启动。</translation>
    </message>
    <message>
        <source>The job list is not a regular file and was kept as %1; starting with an empty list.</source>
        <translation>任务列表不是普通文件，已保留为 %1；以空列表启动。</translation>
    </message>
    <message>
        <source>Some entries of the job list could not be read; the list as found was kept as %1.</source>
        <translation>任务列表中有些条目无法读取；原来的列表已保留为 %1。</translation>
    </message>
    <message>
        <source>the job-list file was not loaded</source>
        <translation>未加载任务列表文件</translation>
    </message>
    <message>
        <source>The oldest finished jobs (%1) were moved to %2 to keep the job list under %3 MB.</source>
        <translation>最早的已完成任务（%1 个）已移至 %2，以使任务列表保持在 %3 MB 以内。</translation>
    </message>
</context>
<context>
    <name>QQuickPrint</name>
    <message>
        <source>Move to top</source>
        <translation>移到顶部</translation>
    </message>
    <message>
        <source>Move to bottom</source>
        <translation>移到底部</translation>
    </message>
    <message>
        <source>Move to previous</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move to next</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Estimated ink</source>
        <translation>墨量估算</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Print start failed.</source>
        <translation>启动打印失败。</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>正在连接...</translation>
    </message>
    <message>
        <source>Off line</source>
        <translation>脱机</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>空闲</translation>
    </message>
    <message>
        <source>On line</source>
        <translation>联机</translation>
    </message>
    <message>
        <source>  Print</source>
        <translation>  打印</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>正在打印...</translation>
    </message>
    <message>
        <source>  Pause</source>
        <translation>  暂停</translation>
    </message>
    <message>
        <source>Start to print: %1</source>
        <translation>开始打印：%1</translation>
    </message>
    <message>
        <source>  Resume</source>
        <translation>  继续</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Printing is paused.</source>
        <translation>打印已暂停。</translation>
    </message>
    <message>
        <source>Printing is Resumed.</source>
        <translation>打印已继续。</translation>
    </message>
    <message>
        <source>Terminating...</source>
        <translation>正在终止...</translation>
    </message>
    <message>
        <source>Completing...</source>
        <translation>正在完成...</translation>
    </message>
    <message>
        <source>Calibrating...</source>
        <translation>正在校准...</translation>
    </message>
    <message>
        <source>Printing was terminated.</source>
        <translation>打印已终止。</translation>
    </message>
    <message>
        <source>Printing was completed.</source>
        <translation>打印已完成。</translation>
    </message>
    <message>
        <source>Printing was terminated(printed: %1m).</source>
        <translation>打印已终止(已打印：%1m)。</translation>
    </message>
    <message>
        <source>Printing was completed(printed: %1m).</source>
        <translation>打印已完成(已打印：%1m)。</translation>
    </message>
    <message>
        <source>Dimensions(ft)</source>
        <translation>尺寸(英尺)</translation>
    </message>
    <message>
        <source>Dimensions(m)</source>
        <translation>尺寸(m)</translation>
    </message>
    <message>
        <source>Vexlor</source>
        <translation>Vexlor</translation>
    </message>
    <message>
        <source>A file with same name is already opened:

%1</source>
        <translation>已打开同名文件：

%1</translation>
    </message>
    <message>
        <source>This file name cannot be kept in the job list:

%1</source>
        <translation>此文件名无法保存在任务列表中：

%1</translation>
    </message>
    <message>
        <source>XQVexlor</source>
        <translation>XQVexlor</translation>
    </message>
    <message>
        <source>Files can not be deleted when printing.</source>
        <translation>打印过程中不能删除文件。</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected files?</source>
        <translation>确定要删除所选文件吗？</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Rip File (*.prn *.prt)</source>
        <translation>RIP文件 (*.prn *.prt)</translation>
    </message>
    <message>
        <source>Edtimated Ink</source>
        <translation>墨量估算</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Negatvie pressure too low!</source>
        <translation>负压过低！</translation>
    </message>
    <message>
        <source>Negatvie pressure too high!</source>
        <translation>负压过高！</translation>
    </message>
    <message>
        <source>Ink box outage!</source>
        <translation>墨盒缺墨！</translation>
    </message>
    <message>
        <source>Failed to read liquid level for ink box!</source>
        <translation>读取墨盒液位失败！</translation>
    </message>
    <message>
        <source>Ink box overflow!</source>
        <translation>墨盒溢墨！</translation>
    </message>
    <message>
        <source>Waste ink tank overflow!</source>
        <translation>废墨瓶已满！</translation>
    </message>
    <message>
        <source>Belt deviation detected!</source>
        <translation>检测到导带跑偏！</translation>
    </message>
    <message>
        <source>Gas shortage!</source>
        <translation>气压不足！</translation>
    </message>
    <message>
        <source>Uneven media detected!</source>
        <translation>检测到介质不平！</translation>
    </message>
    <message>
        <source>Safety door opened!</source>
        <translation>安全门已打开！</translation>
    </message>
    <message>
        <source>The winder tension rail halted on the up position, no paper or limitation switch error!</source>
        <translation>收卷张力杆停在上位，缺纸或限位开关故障！</translation>
    </message>
    <message>
        <source>Step backward button is pressed in printing!</source>
        <translation>打印过程中按下了后退按钮！</translation>
    </message>
    <message>
        <source>The internal winder driver is out of order!</source>
        <translation>内收卷驱动器故障！</translation>
    </message>
    <message>
        <source>The external winder driver is out of order!</source>
        <translation>外收卷驱动器故障！</translation>
    </message>
    <message>
        <source>The media might have been rolled into sink!</source>
        <translation>介质可能已卷入水槽！</translation>
    </message>
    <message>
        <source>The media has been pulled up by rewinder, carriage collision might be caused!</source>
        <translation>介质被收卷器拉起，可能导致小车碰撞！</translation>
    </message>
    <message>
        <source>Step forward button is pressed in printing!</source>
        <translation>打印过程中按下了前进按钮！</translation>
    </message>
    <message>
        <source>Step driver error detected, please restart the printer!</source>
        <translation>检测到步进驱动器错误，请重启打印机！</translation>
    </message>
    <message>
        <source>The winder sensor detects the media is running out, please check the media and then reboot the printer!</source>
        <translation>收卷传感器检测到介质即将用完，请检查介质后重启打印机！</translation>
    </message>
    <message>
        <source>Car collision detected!</source>
        <translation>检测到小车碰撞！</translation>
    </message>
    <message>
        <source>can&apos;t be concatenated due to different image width</source>
        <translation>图像宽度不同，无法拼接</translation>
    </message>
    <message>
        <source>can&apos;t be concatenated due to different X resolution</source>
        <translation>X分辨率不同，无法拼接</translation>
    </message>
    <message>
        <source>can&apos;t be concatenated due to different Y resolution</source>
        <translation>Y分辨率不同，无法拼接</translation>
    </message>
    <message>
        <source>can&apos;t be concatenated due to different print mode</source>
        <translation>打印模式不同，无法拼接</translation>
    </message>
    <message>
        <source>The printer is not ready, please retry later.</source>
        <translation>打印机未就绪，请稍后重试。</translation>
    </message>
    <message>
        <source>Failed to open the file.</source>
        <translation>打开文件失败。</translation>
    </message>
    <message>
        <source>Failed to read the file.</source>
        <translation>读取文件失败。</translation>
    </message>
    <message>
        <source>The resolution is not supported.</source>
        <translation>不支持该分辨率。</translation>
    </message>
    <message>
        <source>The color count is not correct.</source>
        <translation>颜色数不正确。</translation>
    </message>
    <message>
        <source>The margin or image width is out of print scope.</source>
        <translation>边距或图像宽度超出打印范围。</translation>
    </message>
    <message>
        <source>Failed to initialize print task.</source>
        <translation>初始化打印任务失败。</translation>
    </message>
    <message>
        <source>Machine movements are refused while a print is running.</source>
        <translation>打印过程中不允许机器移动。</translation>
    </message>
    <message>
        <source>Failed to open calibration file.</source>
        <translation>打开校准文件失败。</translation>
    </message>
    <message>
        <source>Failed to parse calibration file.</source>
        <translation>解析校准文件失败。</translation>
    </message>
    <message>
        <source>Failed to pump print data.</source>
        <translation>发送打印数据失败。</translation>
    </message>
    <message>
        <source>Failed to prepare pumping data.</source>
        <translation>准备发送数据失败。</translation>
    </message>
    <message>
        <source>Failed to open the RIP file.</source>
        <translation>打开RIP文件失败。</translation>
    </message>
    <message>
        <source>Failed to read the RIP file.</source>
        <translation>读取RIP文件失败。</translation>
    </message>
    <message>
        <source>Failed to map the RIP file.</source>
        <translation>映射RIP文件失败。</translation>
    </message>
    <message>
        <source>The printer is in motion, please retry later.</source>
        <translation>打印机正在运动，请稍后重试。</translation>
    </message>
    <message>
        <source>The printer is in OFFLINE mode.</source>
        <translation>打印机处于脱机模式。</translation>
    </message>
    <message>
        <source>Failed to transmit pass data to printhead board.</source>
        <translation>向喷头板传输Pass数据失败。</translation>
    </message>
    <message>
        <source>Failed to print pass on printhead board.</source>
        <translation>喷头板打印Pass失败。</translation>
    </message>
    <message>
        <source>Car collision detected.</source>
        <translation>检测到小车碰撞。</translation>
    </message>
    <message>
        <source>Car moving was failed when printing.</source>
        <translation>打印时小车移动失败。</translation>
    </message>
    <message>
        <source>Car resume position is not correct.</source>
        <translation>小车恢复位置不正确。</translation>
    </message>
    <message>
        <source>Failed to initialize the car motor.</source>
        <translation>初始化小车电机失败。</translation>
    </message>
    <message>
        <source>Failed to move car.</source>
        <translation>移动小车失败。</translation>
    </message>
    <message>
        <source>Failed to read the home state of car</source>
        <translation>读取小车原点状态失败</translation>
    </message>
    <message>
        <source>Failed to read the car height.</source>
        <translation>读取小车高度失败。</translation>
    </message>
    <message>
        <source>Failed to read the car collision status.</source>
        <translation>读取小车防撞状态失败。</translation>
    </message>
    <message>
        <source>Failed to set car height.</source>
        <translation>设置小车高度失败。</translation>
    </message>
    <message>
        <source>Print height check failed, please lift down and up the carriage to confirm the height.</source>
        <translation>打印高度检查失败，请将小车降下再升起以确认高度。</translation>
    </message>
    <message>
        <source>Failed to initialize the step motor.</source>
        <translation>初始化步进电机失败。</translation>
    </message>
    <message>
        <source>Failed to step belt.</source>
        <translation>导带步进失败。</translation>
    </message>
    <message>
        <source>Failed to initialize the head board.</source>
        <translation>初始化喷头板失败。</translation>
    </message>
    <message>
        <source>Failed to set the print parameter for the head board</source>
        <translation>设置喷头板打印参数失败</translation>
    </message>
    <message>
        <source>Failed to set work mode for the head board.</source>
        <translation>设置喷头板工作模式失败。</translation>
    </message>
    <message>
        <source>Failed to communicate with the head board.</source>
        <translation>与喷头板通信失败。</translation>
    </message>
    <message>
        <source>Failed to initialize the peripheral board.</source>
        <translation>初始化外设板失败。</translation>
    </message>
    <message>
        <source>Failed to connect to the peripheral board, </source>
        <translation>连接外设板失败, </translation>
    </message>
    <message>
        <source>Failed to set work mode for peripherial board.</source>
        <translation>设置外设板工作模式失败。</translation>
    </message>
    <message>
        <source>BIOS upgrade failed.</source>
        <translation>BIOS升级失败。</translation>
    </message>
    <message>
        <source>Uneven media detected.</source>
        <translation>检测到介质不平。</translation>
    </message>
    <message>
        <source>Feed mode is not auto.</source>
        <translation>送料模式不是自动。</translation>
    </message>
    <message>
        <source>Failed to press ink.</source>
        <translation>压墨失败。</translation>
    </message>
    <message>
        <source>Failed to wipe head.</source>
        <translation>刮墨失败。</translation>
    </message>
    <message>
        <source>Failed to keep wet.</source>
        <translation>保湿失败。</translation>
    </message>
    <message>
        <source>Failed to read the printer status.</source>
        <translation>读取打印机状态失败。</translation>
    </message>
    <message>
        <source>Failed to switch the degass.</source>
        <translation>切换脱气失败。</translation>
    </message>
    <message>
        <source>Failed to switch the belt heater.</source>
        <translation>切换导带加热失败。</translation>
    </message>
    <message>
        <source>Failed to switch the belt clean.</source>
        <translation>切换导带清洗失败。</translation>
    </message>
    <message>
        <source>Failed to switch the belt dryer.</source>
        <translation>切换导带烘干失败。</translation>
    </message>
    <message>
        <source>Failed to switch the brush.</source>
        <translation>切换毛刷失败。</translation>
    </message>
    <message>
        <source>Failed to set negative presure.</source>
        <translation>设置负压失败。</translation>
    </message>
    <message>
        <source>Failed to read the ON/OFF status.</source>
        <translation>读取开关状态失败。</translation>
    </message>
    <message>
        <source>Failed to read the limit switches.</source>
        <translation>读取限位开关失败。</translation>
    </message>
    <message>
        <source>Failed to switch the flat roller.</source>
        <translation>切换压平辊失败。</translation>
    </message>
    <message>
        <source>Failed to read the flat roller status.</source>
        <translation>读取压平辊状态失败。</translation>
    </message>
    <message>
        <source>The safety door is opened.</source>
        <translation>安全门已打开。</translation>
    </message>
    <message>
        <source>The print travel is out of scope, please check the margin or image width.</source>
        <translation>打印行程超出范围，请检查边距或图像宽度。</translation>
    </message>
    <message>
        <source>Failed to set rewinder status.</source>
        <translation>设置收卷器状态失败。</translation>
    </message>
    <message>
        <source>The press roller is not ready.</source>
        <translation>压辊未就绪。</translation>
    </message>
    <message>
        <source>Connected to printer successfully.</source>
        <translation>已成功连接打印机。</translation>
    </message>
    <message>
        <source>the printer turns into OFFLINE mode.</source>
        <translation>打印机进入脱机模式。</translation>
    </message>
    <message>
        <source>Updating the printer firmware, it will take about 1 minute, please wait...</source>
        <translation>正在升级打印机固件，大约需要1分钟，请稍候...</translation>
    </message>
    <message>
        <source>Firmware updating failed, please contact technical support.</source>
        <translation>固件升级失败，请联系技术支持。</translation>
    </message>
    <message>
        <source>Firmware updating completed, current version: %1.</source>
        <translation>固件升级完成，当前版本：%1。</translation>
    </message>
    <message>
        <source>Pause button on machine was pressed.</source>
        <translation>机器上的暂停按钮已按下。</translation>
    </message>
    <message>
        <source>Pause button on machine was released.</source>
        <translation>机器上的暂停按钮已松开。</translation>
    </message>
    <message>
        <source> Printing was terminated(printed: %1m).</source>
        <translation> 打印已终止(已打印：%1m)。</translation>
    </message>
    <message>
        <source>Alarm: </source>
        <translation>报警: </translation>
    </message>
    <message>
        <source>No. %1</source>
        <translation>%1号</translation>
    </message>
    <message>
        <source>, %1</source>
        <translation>、%1号</translation>
    </message>
    <message>
        <source> ink tank outage!</source>
        <translation> 墨盒缺墨！</translation>
    </message>
    <message>
        <source>Channel %1 ink supplying time out!</source>
        <translation>通道%1供墨超时！</translation>
    </message>
    <message>
        <source>Unknown alarm type: %1</source>
        <translation>未知报警类型：%1</translation>
    </message>
    <message>
        <source>Unknown error: %1</source>
        <translation>未知错误：%1</translation>
    </message>
    <message>
        <source>

Please clear the alarm and then press OK to continue...  </source>
        <translation>

请清除报警后按&quot;确定&quot;继续...  </translation>
    </message>
    <message>
        <source>Printer alarm</source>
        <translation>打印机报警</translation>
    </message>
    <message>
        <source>The alarm was cleared by user.</source>
        <translation>用户已清除报警。</translation>
    </message>
    <message>
        <source>Printing was completed(printed: %1ft).</source>
        <translation>打印已完成(已打印：%1英尺)。</translation>
    </message>
    <message>
        <source>Printing was terminated(printed: %1ft).</source>
        <translation>打印已终止(已打印：%1英尺)。</translation>
    </message>
    <message>
        <source> Printing was terminated(printed: %1ft).</source>
        <translation> 打印已终止(已打印：%1英尺)。</translation>
    </message>
    <message>
        <source>The printer stopped taking data.</source>
        <translation>打印机已停止接收数据。</translation>
    </message>
</context>
<context>
    <name>QStatusMessage</name>
    <message>
        <source>the software started.</source>
        <translation>软件已启动。</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 File can&apos;t be opened.
--File: %2</source>
        <translation>%1 文件无法打开。
--文件：%2</translation>
    </message>
    <message>
        <source>%1 File -%2- has an error!</source>
        <translation>%1 文件 -%2- 有错误！</translation>
    </message>
    <message>
        <source>%1 %2 folder has an error</source>
        <translation>%1 %2 文件夹有错误</translation>
    </message>
    <message>
        <source>%1 the software startup was failed!
--Module: %2</source>
        <translation>%1 软件启动失败！
--模块：%2</translation>
    </message>
    <message>
        <source>
</source>
        <translation>
</translation>
    </message>
</context>
<context>
    <name>QUpgradeBiosDlg</name>
    <message>
        <source>BIOS Upgrade completed, current version: %1.</source>
        <translation>BIOS升级完成，当前版本：%1。</translation>
    </message>
</context>
<context>
    <name>ShowEstimatedInk</name>
    <message>
        <source>Actual Image Len(ft)</source>
        <translation>实际图像长度(英尺)</translation>
    </message>
    <message>
        <source>Actual Image Len(m)</source>
        <translation>实际图像长度(m)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>KDVexlor is already running with this application folder:
%1
Use the window of that program.</source>
        <translation>KDVexlor 已在使用此应用程序文件夹运行：
%1
请使用该程序的窗口。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>StringListModel</name>
    <message>
        <source>Column %1</source>
        <translation>第%1列</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>第%1行</translation>
    </message>
</context>
<context>
    <name>newWaveform</name>
    <message>
        <source>New waveform</source>
        <translation>新建波形</translation>
    </message>
    <message>
        <source>Waveform name:</source>
        <translation>波形名称:</translation>
    </message>
    <message>
        <source>Apllied to:</source>
        <translation>应用于:</translation>
    </message>
    <message>
        <source>All Colors</source>
        <translation>所有颜色</translation>
    </message>
    <message>
        <source>K1</source>
        <translation>K1</translation>
    </message>
    <message>
        <source>C1</source>
        <translation>C1</translation>
    </message>
    <message>
        <source>M1</source>
        <translation>M1</translation>
    </message>
    <message>
        <source>Y1</source>
        <translation>Y1</translation>
    </message>
    <message>
        <source>Or1</source>
        <translation>Or1</translation>
    </message>
    <message>
        <source>Red1</source>
        <translation>Red1</translation>
    </message>
    <message>
        <source>B1</source>
        <translation>B1</translation>
    </message>
    <message>
        <source>Lk1</source>
        <translation>Lk1</translation>
    </message>
    <message>
        <source>K2</source>
        <translation>K2</translation>
    </message>
    <message>
        <source>C2</source>
        <translation>C2</translation>
    </message>
    <message>
        <source>M2</source>
        <translation>M2</translation>
    </message>
    <message>
        <source>Y2</source>
        <translation>Y2</translation>
    </message>
    <message>
        <source>Or2</source>
        <translation>Or2</translation>
    </message>
    <message>
        <source>Red2</source>
        <translation>Red2</translation>
    </message>
    <message>
        <source>B2</source>
        <translation>B2</translation>
    </message>
    <message>
        <source>Lk2</source>
        <translation>Lk2</translation>
    </message>
    <message>
        <source>K3</source>
        <translation>K3</translation>
    </message>
    <message>
        <source>C3</source>
        <translation>C3</translation>
    </message>
    <message>
        <source>M3</source>
        <translation>M3</translation>
    </message>
    <message>
        <source>Y3</source>
        <translation>Y3</translation>
    </message>
    <message>
        <source>Or3</source>
        <translation>Or3</translation>
    </message>
    <message>
        <source>Red3</source>
        <translation>Red3</translation>
    </message>
    <message>
        <source>B3</source>
        <translation>B3</translation>
    </message>
    <message>
        <source>Lk3</source>
        <translation>Lk3</translation>
    </message>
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
    <name>tab_EstimatedInk</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Job List</source>
        <translation>任务列表</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Actual Job Len(m)</source>
        <translation>实际任务长度(m)</translation>
    </message>
    <message>
        <source>Estimated Ink Amount(ml)</source>
        <translation>估算墨量(ml)</translation>
    </message>
    <message>
        <source>M:</source>
        <translation>M:</translation>
    </message>
    <message>
        <source>R:</source>
        <translation>R:</translation>
    </message>
    <message>
        <source>Lk:</source>
        <translation>Lk:</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>C:</source>
        <translation>C:</translation>
    </message>
    <message>
        <source>Or:</source>
        <translation>Or:</translation>
    </message>
    <message>
        <source>B:</source>
        <translation>B:</translation>
    </message>
    <message>
        <source>K:</source>
        <translation>K:</translation>
    </message>
</context>
<context>
    <name>tab_ParamSetting_Konica</name>
    <message>
        <source>QPrinterControl</source>
        <translation>QPrinterControl</translation>
    </message>
    <message>
        <source>Calibration Printing</source>
        <translation>校准打印</translation>
    </message>
    <message>
        <source>Nozzle Check</source>
        <translation>喷嘴检测</translation>
    </message>
    <message>
        <source>Mechanical Angle Check</source>
        <translation>机械角度检查</translation>
    </message>
    <message>
        <source>Mechanical Vertical Check </source>
        <translation>机械垂直检查 </translation>
    </message>
    <message>
        <source>Left horizontal Calibration</source>
        <translation>左向水平校准</translation>
    </message>
    <message>
        <source>Right horizontal Calibration</source>
        <translation>右向水平校准</translation>
    </message>
    <message>
        <source>Bidirection horizontal Calibration</source>
        <translation>双向水平校准</translation>
    </message>
    <message>
        <source>Vertical Calibration </source>
        <translation>垂直校准 </translation>
    </message>
    <message>
        <source>Nozzle All Check</source>
        <translation>全部喷嘴检测</translation>
    </message>
    <message>
        <source>Check Overlap Vertical</source>
        <translation>重叠垂直检查</translation>
    </message>
    <message>
        <source>Eng Step Calibration </source>
        <translation>工程步进校准 </translation>
    </message>
    <message>
        <source>Mechanical Cross Head Check</source>
        <translation>机械跨喷头检查</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Head Offset</source>
        <translation>喷头偏移</translation>
    </message>
    <message>
        <source>Bidirection:</source>
        <translation>双向:</translation>
    </message>
    <message>
        <source>720DPI_Height Speed</source>
        <translation>720DPI_高速</translation>
    </message>
    <message>
        <source>720DPI_Medium Speed</source>
        <translation>720DPI_中速</translation>
    </message>
    <message>
        <source>720DPI_Low Speed</source>
        <translation>720DPI_低速</translation>
    </message>
    <message>
        <source>360DPI_Height Speed</source>
        <translation>360DPI_高速</translation>
    </message>
    <message>
        <source>360DPI_Medium Speed</source>
        <translation>360DPI_中速</translation>
    </message>
    <message>
        <source>360DPI_Low Speed</source>
        <translation>360DPI_低速</translation>
    </message>
    <message>
        <source>All Cali</source>
        <translation>全部校准</translation>
    </message>
    <message>
        <source>Color Cali</source>
        <translation>颜色校准</translation>
    </message>
    <message>
        <source>Fast Cali</source>
        <translation>快速校准</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>颜色:</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Line Width:</source>
        <translation>线宽:</translation>
    </message>
    <message>
        <source>C1</source>
        <translation>C1</translation>
    </message>
    <message>
        <source>M1</source>
        <translation>M1</translation>
    </message>
    <message>
        <source>Y1</source>
        <translation>Y1</translation>
    </message>
    <message>
        <source>K1</source>
        <translation>K1</translation>
    </message>
    <message>
        <source>C2</source>
        <translation>C2</translation>
    </message>
    <message>
        <source>M2</source>
        <translation>M2</translation>
    </message>
    <message>
        <source>Y2</source>
        <translation>Y2</translation>
    </message>
    <message>
        <source>K2</source>
        <translation>K2</translation>
    </message>
    <message>
        <source>C3</source>
        <translation>C3</translation>
    </message>
    <message>
        <source>M3</source>
        <translation>M3</translation>
    </message>
    <message>
        <source>Y3</source>
        <translation>Y3</translation>
    </message>
    <message>
        <source>K3</source>
        <translation>K3</translation>
    </message>
    <message>
        <source>Left Offset</source>
        <translation>左偏移</translation>
    </message>
    <message>
        <source>Right Offset</source>
        <translation>右偏移</translation>
    </message>
    <message>
        <source>Step Calibration</source>
        <translation>步进校准</translation>
    </message>
    <message>
        <source>1Pass</source>
        <translation>1Pass</translation>
    </message>
    <message>
        <source>2Pass</source>
        <translation>2Pass</translation>
    </message>
    <message>
        <source>3Pass</source>
        <translation>3Pass</translation>
    </message>
    <message>
        <source>4Pass</source>
        <translation>4Pass</translation>
    </message>
    <message>
        <source>5Pass</source>
        <translation>5Pass</translation>
    </message>
    <message>
        <source>6Pass</source>
        <translation>6Pass</translation>
    </message>
    <message>
        <source>7Pass</source>
        <translation>7Pass</translation>
    </message>
    <message>
        <source>8Pass</source>
        <translation>8Pass</translation>
    </message>
    <message>
        <source>9Pass</source>
        <translation>9Pass</translation>
    </message>
    <message>
        <source>10Pass</source>
        <translation>10Pass</translation>
    </message>
    <message>
        <source>11Pass</source>
        <translation>11Pass</translation>
    </message>
    <message>
        <source>12Pass</source>
        <translation>12Pass</translation>
    </message>
    <message>
        <source>13Pass</source>
        <translation>13Pass</translation>
    </message>
    <message>
        <source>14Pass</source>
        <translation>14Pass</translation>
    </message>
    <message>
        <source>15Pass</source>
        <translation>15Pass</translation>
    </message>
    <message>
        <source>16Pass</source>
        <translation>16Pass</translation>
    </message>
    <message>
        <source>17Pass</source>
        <translation>17Pass</translation>
    </message>
    <message>
        <source>18Pass</source>
        <translation>18Pass</translation>
    </message>
    <message>
        <source>19Pass</source>
        <translation>19Pass</translation>
    </message>
    <message>
        <source>20Pass</source>
        <translation>20Pass</translation>
    </message>
    <message>
        <source>21Pass</source>
        <translation>21Pass</translation>
    </message>
    <message>
        <source>22Pass</source>
        <translation>22Pass</translation>
    </message>
    <message>
        <source>23Pass</source>
        <translation>23Pass</translation>
    </message>
    <message>
        <source>24Pass</source>
        <translation>24Pass</translation>
    </message>
    <message>
        <source>25Pass</source>
        <translation>25Pass</translation>
    </message>
    <message>
        <source>26Pass</source>
        <translation>26Pass</translation>
    </message>
    <message>
        <source>27Pass</source>
        <translation>27Pass</translation>
    </message>
    <message>
        <source>28Pass</source>
        <translation>28Pass</translation>
    </message>
    <message>
        <source>29Pass</source>
        <translation>29Pass</translation>
    </message>
    <message>
        <source>30Pass</source>
        <translation>30Pass</translation>
    </message>
    <message>
        <source>=&gt;</source>
        <translation>=&gt;</translation>
    </message>
    <message>
        <source>Adjustment Value:</source>
        <translation>调整值:</translation>
    </message>
    <message>
        <source>Standard Step:</source>
        <translation>标准步进:</translation>
    </message>
    <message>
        <source>Step:</source>
        <translation>步进:</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Overlap</source>
        <translation>重叠</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>喷头</translation>
    </message>
</context>
<context>
    <name>tab_about</name>
    <message>
        <source>QAbout</source>
        <translation>QAbout</translation>
    </message>
    <message>
        <source>Error Logs</source>
        <translation>错误日志</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>Printer List</source>
        <translation>打印机列表</translation>
    </message>
    <message>
        <source>Current Printer</source>
        <translation>当前打印机</translation>
    </message>
    <message>
        <source>No Printer</source>
        <translation>无打印机</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>Software:</source>
        <translation>软件:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Hardware:</source>
        <translation>硬件:</translation>
    </message>
    <message>
        <source>Printed:</source>
        <translation>已打印:</translation>
    </message>
    <message>
        <source>System Log:</source>
        <translation>系统日志:</translation>
    </message>
</context>
<context>
    <name>tab_factoryConfiguration_Konica</name>
    <message>
        <source>QPrinterControl</source>
        <translation>QPrinterControl</translation>
    </message>
    <message>
        <source>Factory Settings</source>
        <translation>出厂设置</translation>
    </message>
    <message>
        <source>Using Grating Encoder </source>
        <translation>使用光栅编码器 </translation>
    </message>
    <message>
        <source>Using Servo Encoder</source>
        <translation>使用伺服编码器</translation>
    </message>
    <message>
        <source>Car on the right</source>
        <translation>小车在右侧</translation>
    </message>
    <message>
        <source>Support Z-axis measure </source>
        <translation>支持Z轴测高 </translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>颜色数:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>组数:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>宽度:</translation>
    </message>
    <message>
        <source>Head Nozzle:</source>
        <translation>喷头型号:</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>Kenica_KM1024A_6_26ol</source>
        <translation>Kenica_KM1024A_6_26ol</translation>
    </message>
    <message>
        <source>Color Space: </source>
        <translation>颜色间距: </translation>
    </message>
    <message>
        <source>Group Space: </source>
        <translation>组间距: </translation>
    </message>
    <message>
        <source>Y Space: </source>
        <translation>Y间距: </translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>角度:</translation>
    </message>
    <message>
        <source>White Number: </source>
        <translation>白色数量: </translation>
    </message>
    <message>
        <source>Color Number of Coating: </source>
        <translation>光油颜色数: </translation>
    </message>
    <message>
        <source>Extended Settings</source>
        <translation>扩展设置</translation>
    </message>
    <message>
        <source>Print Resolution: </source>
        <translation>打印分辨率: </translation>
    </message>
    <message>
        <source>Platform Distance Y: </source>
        <translation>平台距离Y: </translation>
    </message>
    <message>
        <source>Platform Distance X: </source>
        <translation>平台距离X: </translation>
    </message>
    <message>
        <source>Y Resolution: </source>
        <translation>Y分辨率: </translation>
    </message>
    <message>
        <source>Maximum Deviation Position:</source>
        <translation>最大偏差位置:</translation>
    </message>
    <message>
        <source>Grating Resolution:</source>
        <translation>光栅分辨率:</translation>
    </message>
    <message>
        <source>Z Default Location:</source>
        <translation>Z默认位置:</translation>
    </message>
    <message>
        <source>Origin-End Buffer Distance :</source>
        <translation>原点端缓冲距离 :</translation>
    </message>
    <message>
        <source>End Buffer Distance : </source>
        <translation>末端缓冲距离 : </translation>
    </message>
    <message>
        <source>Topological Mode:</source>
        <translation>拓扑模式:</translation>
    </message>
    <message>
        <source>An Optical Fiber Connection Expansion Board</source>
        <translation>一根光纤连接扩展板</translation>
    </message>
    <message>
        <source>Two Fibers Connected to The Same Expansion Board </source>
        <translation>两根光纤连接同一扩展板 </translation>
    </message>
    <message>
        <source>Two Optical Fibers Connecting Different Expansion Plates </source>
        <translation>两根光纤连接不同扩展板 </translation>
    </message>
    <message>
        <source>Head Board Number: </source>
        <translation>喷头板数量: </translation>
    </message>
    <message>
        <source>Port Selection of Adapter Board:</source>
        <translation>转接板端口选择:</translation>
    </message>
    <message>
        <source>Port1</source>
        <translation>端口1</translation>
    </message>
    <message>
        <source>Port2</source>
        <translation>端口2</translation>
    </message>
    <message>
        <source>Port3</source>
        <translation>端口3</translation>
    </message>
    <message>
        <source>Port4</source>
        <translation>端口4</translation>
    </message>
</context>
<context>
    <name>tab_headParameter_Konica</name>
    <message>
        <source>QPrinterControl</source>
        <translation>QPrinterControl</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>C1</source>
        <translation>C1</translation>
    </message>
    <message>
        <source>M1</source>
        <translation>M1</translation>
    </message>
    <message>
        <source>Y1</source>
        <translation>Y1</translation>
    </message>
    <message>
        <source>K1</source>
        <translation>K1</translation>
    </message>
    <message>
        <source>C2</source>
        <translation>C2</translation>
    </message>
    <message>
        <source>M2</source>
        <translation>M2</translation>
    </message>
    <message>
        <source>Y2</source>
        <translation>Y2</translation>
    </message>
    <message>
        <source>K2</source>
        <translation>K2</translation>
    </message>
    <message>
        <source>C3</source>
        <translation>C3</translation>
    </message>
    <message>
        <source>M3</source>
        <translation>M3</translation>
    </message>
    <message>
        <source>Y3</source>
        <translation>Y3</translation>
    </message>
    <message>
        <source>K3</source>
        <translation>K3</translation>
    </message>
    <message>
        <source>Set Temperature</source>
        <translation>设定温度</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>读取</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Voltage </source>
        <translation>电压 </translation>
    </message>
    <message>
        <source>Adjust Voltage</source>
        <translation>调整电压</translation>
    </message>
    <message>
        <source>Base Voltage</source>
        <translation>基准电压</translation>
    </message>
</context>
<context>
    <name>tab_printConfig_Konica</name>
    <message>
        <source>QPrinterControl</source>
        <translation>QPrinterControl</translation>
    </message>
    <message>
        <source>Clean Spray</source>
        <translation>闪喷</translation>
    </message>
    <message>
        <source>Period: </source>
        <translation>周期: </translation>
    </message>
    <message>
        <source>Clean Spray Interval:</source>
        <translation>闪喷间隔:</translation>
    </message>
    <message>
        <source>Auto Clean Spray:</source>
        <translation>自动闪喷:</translation>
    </message>
    <message>
        <source>Auto Clean Spray Configuration:</source>
        <translation>自动闪喷配置:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>频率:</translation>
    </message>
    <message>
        <source>Manual Clean Spray Configuration:</source>
        <translation>手动闪喷配置:</translation>
    </message>
    <message>
        <source>Idle Spray Use Strong Param</source>
        <translation>空闲闪喷使用强参数</translation>
    </message>
    <message>
        <source>Clean Spray Before Printing</source>
        <translation>打印前闪喷</translation>
    </message>
    <message>
        <source>Idle Clean Spray</source>
        <translation>空闲闪喷</translation>
    </message>
    <message>
        <source>Spray Time Before Print: </source>
        <translation>打印前闪喷时间: </translation>
    </message>
    <message>
        <source>Print Configuration</source>
        <translation>打印配置</translation>
    </message>
    <message>
        <source>Gradual Change </source>
        <translation>渐变 </translation>
    </message>
    <message>
        <source>Uniformity </source>
        <translation>均匀 </translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>波浪</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>UV</source>
        <translation>UV</translation>
    </message>
    <message>
        <source>Feather:</source>
        <translation>羽化:</translation>
    </message>
    <message>
        <source>Feather Type:</source>
        <translation>羽化类型:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>弱</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>强</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Multiple Ink：</source>
        <translation>墨量倍数：</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>Picture Space: </source>
        <translation>图片间距: </translation>
    </message>
    <message>
        <source>Y Continue Print</source>
        <translation>Y向连续打印</translation>
    </message>
    <message>
        <source>Skip White</source>
        <translation>跳白</translation>
    </message>
    <message>
        <source>Skip White Time:</source>
        <translation>跳白时间:</translation>
    </message>
    <message>
        <source>Joint Feather</source>
        <translation>拼接羽化</translation>
    </message>
    <message>
        <source>Direction Print</source>
        <translation>定向打印</translation>
    </message>
    <message>
        <source>Constant Step</source>
        <translation>恒定步进</translation>
    </message>
    <message>
        <source>Mirror Print</source>
        <translation>镜像打印</translation>
    </message>
    <message>
        <source>One Pass Skip</source>
        <translation>单Pass跳过</translation>
    </message>
    <message>
        <source>Exquisite Feather</source>
        <translation>精细羽化</translation>
    </message>
    <message>
        <source>White Ink and Oil Gloss</source>
        <translation>白墨和光油</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Varnish</source>
        <translation>光油</translation>
    </message>
    <message>
        <source>Ink Level:</source>
        <translation>墨量级别:</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>反选</translation>
    </message>
    <message>
        <source>Intersect</source>
        <translation>交集</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>品红</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>满版</translation>
    </message>
    <message>
        <source>Rip</source>
        <translation>RIP</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Multilayer Print</source>
        <translation>多层打印</translation>
    </message>
    <message>
        <source>Layer Number:</source>
        <translation>层数:</translation>
    </message>
    <message>
        <source>Print only one layer
at a time </source>
        <translation>每次只打印
一层 </translation>
    </message>
    <message>
        <source>UV Light Shutter Setting</source>
        <translation>UV灯快门设置</translation>
    </message>
    <message>
        <source>L Lmap</source>
        <translation>左灯</translation>
    </message>
    <message>
        <source>R Lmap</source>
        <translation>右灯</translation>
    </message>
    <message>
        <source>Right Dir</source>
        <translation>右向</translation>
    </message>
    <message>
        <source>Left Dir</source>
        <translation>左向</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>功率:</translation>
    </message>
    <message>
        <source>60%</source>
        <translation>60%</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>L to Nozzle Dis:</source>
        <translation>左灯到喷嘴距离:</translation>
    </message>
    <message>
        <source>R to Nozzle Dis:</source>
        <translation>右灯到喷嘴距离:</translation>
    </message>
    <message>
        <source>Shutter ahead ON:</source>
        <translation>快门提前开启:</translation>
    </message>
    <message>
        <source>Double Y Axis</source>
        <translation>双Y轴</translation>
    </message>
    <message>
        <source>Double Y Ratio: </source>
        <translation>双Y比例: </translation>
    </message>
    <message>
        <source>Max Deviation Pos:</source>
        <translation>最大偏差位置:</translation>
    </message>
    <message>
        <source>Correction Bias</source>
        <translation>纠偏</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>介质</translation>
    </message>
    <message>
        <source>Width: </source>
        <translation>宽度: </translation>
    </message>
    <message>
        <source>Medium Length: </source>
        <translation>介质长度: </translation>
    </message>
    <message>
        <source>Y: </source>
        <translation>Y: </translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>彩条</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>位置:</translation>
    </message>
    <message>
        <source>Equivalent to Image</source>
        <translation>与图像等长</translation>
    </message>
    <message>
        <source>Both Sides</source>
        <translation>两侧</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左侧</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右侧</translation>
    </message>
    <message>
        <source>No Bar</source>
        <translation>无彩条</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>距离:</translation>
    </message>
    <message>
        <source>Color Overlap</source>
        <translation>颜色叠加</translation>
    </message>
    <message>
        <source>Ordinary</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>维护</translation>
    </message>
    <message>
        <source>Base Color:</source>
        <translation>基色:</translation>
    </message>
</context>
<context>
    <name>tab_printerControl_Konica</name>
    <message>
        <source>QPrinterControl</source>
        <translation>QPrinterControl</translation>
    </message>
    <message>
        <source>Move Control</source>
        <translation>移动控制</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Double click to move continuously. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;双击可连续移动。 &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Stop&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;停止&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Move Length</source>
        <translation>移动长度</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Move left&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;向左移动&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Speed level&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;速度档位&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Move right&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;向右移动&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Double click to move continuously&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;双击可连续移动&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Height Control</source>
        <translation>高度控制</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Up&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;上升&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Car Lift Speed:</source>
        <translation>小车升降速度:</translation>
    </message>
    <message>
        <source>Z Move Length:</source>
        <translation>Z移动长度:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Down&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;下降&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Measure medium</source>
        <translation>测量介质</translation>
    </message>
    <message>
        <source>Margin:</source>
        <translation>边距:</translation>
    </message>
    <message>
        <source>Medium thickness:</source>
        <translation>介质厚度:</translation>
    </message>
    <message>
        <source>Pager Header</source>
        <translation>纸头位置</translation>
    </message>
    <message>
        <source>Car Height:</source>
        <translation>小车高度:</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Upgrade Board</source>
        <translation>升级板卡</translation>
    </message>
</context>
</TS>
