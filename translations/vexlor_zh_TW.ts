<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>BiosUpgradeDialog</name>
    <message>
        <source>BiosUpgrade</source>
        <translation>BIOS 升級</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Upgrading the printer BIOS, it will take about 1 minute, please wait..&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;正在升級印表機 BIOS，約需 1 分鐘，請稍候..&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HeightSystem</name>
    <message>
        <source>Height System</source>
        <translation>高度系統</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>量測</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Detector Height:</source>
        <translation>感測器高度:</translation>
    </message>
    <message>
        <source>Head to Paper:</source>
        <translation>噴頭至紙面:</translation>
    </message>
    <message>
        <source>X Positon:</source>
        <translation>X 位置:</translation>
    </message>
    <message>
        <source>Z Axis Speed：</source>
        <translation>Z 軸速度：</translation>
    </message>
    <message>
        <source>Paper Thick：</source>
        <translation>紙張厚度：</translation>
    </message>
    <message>
        <source>Y Position：</source>
        <translation>Y 位置：</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Print History</source>
        <translation>列印記錄</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>檔案名稱</translation>
    </message>
    <message>
        <source>Print Date</source>
        <translation>列印日期</translation>
    </message>
    <message>
        <source>Print Time</source>
        <translation>列印時間</translation>
    </message>
    <message>
        <source>Printed Len(m)</source>
        <translation>已印長度(m)</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
</context>
<context>
    <name>KDVexlor</name>
    <message>
        <source>Off line</source>
        <translation>離線</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>連線中...</translation>
    </message>
    <message>
        <source>Control Settings</source>
        <translation>控制設定</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Print Settings</source>
        <translation>列印設定</translation>
    </message>
    <message>
        <source>Print Heads</source>
        <translation>噴頭</translation>
    </message>
    <message>
        <source>Factory Config</source>
        <translation>出廠設定</translation>
    </message>
    <message>
        <source>Message: %1</source>
        <translation>訊息：%1</translation>
    </message>
    <message>
        <source>keep wet operation failed.</source>
        <translation>保濕操作失敗。</translation>
    </message>
    <message>
        <source>Print heads have been kept wet.</source>
        <translation>噴頭已保濕。</translation>
    </message>
    <message>
        <source>Print heads has left tray.</source>
        <translation>噴頭已離開保濕槽。</translation>
    </message>
    <message>
        <source>A job is printing. Stop the print and quit?
No keeps the printer working.</source>
        <translation>正在列印作業。停止列印並結束嗎？
選擇「否」則印表機繼續工作。</translation>
    </message>
    <message>
        <source>A calibration image is printing. Stop the print and quit?
No keeps the printer working.</source>
        <translation>正在列印校正圖像。停止列印並結束嗎？
選擇「否」則印表機繼續工作。</translation>
    </message>
    <message>
        <source>The printer is carrying out a command. Stop it and quit?
No keeps the printer working.</source>
        <translation>印表機正在執行命令。停止並結束嗎？
選擇「否」則印表機繼續工作。</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>結束</translation>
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
        <translation>離線</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>閒置</translation>
    </message>
    <message>
        <source>Neg.Pressure</source>
        <translation>負壓</translation>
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
        <translation>加熱器(℃)</translation>
    </message>
    <message>
        <source>Media:</source>
        <translation>媒材:</translation>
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
        <translation>快速列印</translation>
    </message>
    <message>
        <source>Quick Setting</source>
        <translation>快速設定</translation>
    </message>
    <message>
        <source>Car Speed:</source>
        <translation>字車速度:</translation>
    </message>
    <message>
        <source>Print Direction:</source>
        <translation>列印方向:</translation>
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
        <translation>單向-正向</translation>
    </message>
    <message>
        <source>Bidi-Forward</source>
        <translation>雙向-正向</translation>
    </message>
    <message>
        <source>Uni-Reverse</source>
        <translation>單向-反向</translation>
    </message>
    <message>
        <source>Bidi-Reverse</source>
        <translation>雙向-反向</translation>
    </message>
    <message>
        <source>Pager Header:</source>
        <translation>頁首:</translation>
    </message>
    <message>
        <source>Margin:</source>
        <translation>邊距:</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>置中</translation>
    </message>
    <message>
        <source>Pass:</source>
        <translation>Pass:</translation>
    </message>
    <message>
        <source>Step:</source>
        <translation>步進:</translation>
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
        <translation>使用檔案設定 </translation>
    </message>
    <message>
        <source>Return to Y origin </source>
        <translation>返回 Y 原點 </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Delete After Print</source>
        <translation>列印後刪除</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>History</source>
        <translation>記錄</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>檔案名稱</translation>
    </message>
    <message>
        <source>Dimensions(m)</source>
        <translation>尺寸(m)</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解析度</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進度</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱:</translation>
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
        <translation>產能:</translation>
    </message>
</context>
<context>
    <name>MachinePageRules</name>
    <message>
        <source>Machine commands are refused while a print is running.</source>
        <translation>列印過程中不允許執行機器命令。</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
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
        <translation>找不到印表機驅動程式庫：未指定路徑。</translation>
    </message>
    <message>
        <source>Printer driver library %1 cannot be loaded: %2</source>
        <translation>無法載入印表機驅動程式庫 %1：%2</translation>
    </message>
    <message>
        <source>Printer driver library %1 lacks the function(s) %2; the printer stays offline.</source>
        <translation>印表機驅動程式庫 %1 缺少函式 %2；印表機維持離線。</translation>
    </message>
</context>
<context>
    <name>QAbout</name>
    <message>
        <source>No Printer</source>
        <translation>無印表機</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Change to</source>
        <translation>切換至</translation>
    </message>
    <message>
        <source>PrinterHead: %1

</source>
        <translation>噴頭：%1

</translation>
    </message>
    <message>
        <source>Head Count: %1

</source>
        <translation>噴頭數量：%1

</translation>
    </message>
    <message>
        <source>Colors: %1

</source>
        <translation>顏色：%1

</translation>
    </message>
    <message>
        <source>DO NOT found Printer driver!

Please setup correct driver first.</source>
        <translation>找不到印表機驅動程式！

請先安裝正確的驅動程式。</translation>
    </message>
    <message>
        <source>XQVexlor</source>
        <translation>XQVexlor</translation>
    </message>
    <message>
        <source>The printer could not be set up: %1 was not saved.
%2</source>
        <translation>無法設定印表機：%1 未儲存。
%2</translation>
    </message>
    <message>
        <source>Please restart the software to make the change take effect.</source>
        <translation>請重新啟動軟體，變更才會生效。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>內容</translation>
    </message>
    <message>
        <source>Num</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>Export Tips</source>
        <translation>匯出提示</translation>
    </message>
    <message>
        <source>Excel is not detected, the export file will be saved as txt format.</source>
        <translation>未偵測到 Excel，匯出檔案將存為 txt 格式。</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Export alarm log file failed</source>
        <translation>匯出警報記錄檔失敗</translation>
    </message>
    <message>
        <source>Export Finished</source>
        <translation>匯出完成</translation>
    </message>
    <message>
        <source>Open the exported file?       </source>
        <translation>要開啟匯出的檔案嗎？       </translation>
    </message>
    <message>
        <source>Export log failed</source>
        <translation>匯出記錄失敗</translation>
    </message>
    <message>
        <source>Export log successfully</source>
        <translation>匯出記錄成功</translation>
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
        <translation>錯誤碼異常。</translation>
    </message>
    <message>
        <source>--unknown error code</source>
        <translation>--未知的錯誤碼</translation>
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
--錯誤：系統發生錯誤！</translation>
    </message>
    <message>
        <source>
--Err: PC memory allocation is failed.</source>
        <translation>
--錯誤：電腦記憶體配置失敗。</translation>
    </message>
    <message>
        <source>
--Err: RIP file&apos;s resolution is not supported.</source>
        <translation>
--錯誤：不支援此 RIP 檔案的解析度。</translation>
    </message>
    <message>
        <source>
--Err: The color&apos;s count of Image is not supported.</source>
        <translation>
--錯誤：不支援此圖像的顏色數。</translation>
    </message>
    <message>
        <source>
--Err: Image is out of range.
Please check the size of the image, Margin and pageHeader of printing.</source>
        <translation>
--錯誤：圖像超出範圍。
請檢查圖像尺寸、列印的邊距與頁首。</translation>
    </message>
    <message>
        <source>
--Err: Printing be terminated.</source>
        <translation>
--錯誤：列印已被終止。</translation>
    </message>
    <message>
        <source>
--Err: Belt will be printed outside the media, Please reset the belt width or space with the image.</source>
        <translation>
--錯誤：色條將印在媒材之外，請重新設定色條寬度或與圖像的間距。</translation>
    </message>
    <message>
        <source>
--Err: RIP file can&apos;t be opened.</source>
        <translation>
--錯誤：無法開啟 RIP 檔案。</translation>
    </message>
    <message>
        <source>
--Err: RIP file has an error.</source>
        <translation>
--錯誤：RIP 檔案有錯誤。</translation>
    </message>
    <message>
        <source>
--Alarm: Carriage collision protector is still worked.</source>
        <translation>
--警報：字車防撞保護仍在作動。</translation>
    </message>
    <message>
        <source>
--Alarm: Printer is being manual operation status.</source>
        <translation>
--警報：印表機處於手動操作狀態。</translation>
    </message>
    <message>
        <source>
--Alarm: Media flatten roller is not on rear position.</source>
        <translation>
--警報：媒材壓平滾輪不在後方位置。</translation>
    </message>
    <message>
        <source>
--Alarm: Process liquor shower is not in position.</source>
        <translation>
--警報：處理液噴淋裝置未就位。</translation>
    </message>
    <message>
        <source>
--Alarm: Pressing machine is not in position.</source>
        <translation>
--警報：壓緊裝置未就位。</translation>
    </message>
    <message>
        <source>
--Alarm: The front media flatness sensor is signaled.</source>
        <translation>
--警報：前方媒材平整度感測器觸發。</translation>
    </message>
    <message>
        <source>
--Alarm: The rear media flatness sensor is signaled.</source>
        <translation>
--警報：後方媒材平整度感測器觸發。</translation>
    </message>
    <message>
        <source>
--Alarm: The media feed mode is not in auto status.</source>
        <translation>
--警報：媒材送料模式不在自動狀態。</translation>
    </message>
    <message>
        <source>
--Alarm: Carriage height value has an exception.</source>
        <translation>
--警報：字車高度值異常。</translation>
    </message>
    <message>
        <source>
--Alarm: No media can be fed.</source>
        <translation>
--警報：無媒材可送料。</translation>
    </message>
    <message>
        <source>
--Alarm: No media can be Rolled back.</source>
        <translation>
--警報：無媒材可回捲。</translation>
    </message>
    <message>
        <source>
--Alarm: printer is enforced into manual operation status--No media can be Rolled back.</source>
        <translation>
--警報：印表機被強制進入手動操作狀態--無媒材可回捲。</translation>
    </message>
    <message>
        <source>
--Alarm: --.</source>
        <translation>
--警報：--。</translation>
    </message>
    <message>
        <source>
--Alarm: Belt cleaning sink is not in position.</source>
        <translation>
--警報：導帶清洗水槽未就位。</translation>
    </message>
    <message>
        <source>
--Err: Head control board&apos;s initialization parameter has an error.</source>
        <translation>
--錯誤：噴頭控制板的初始化參數有錯誤。</translation>
    </message>
    <message>
        <source>
--Err: Head control board&apos;s initialization is failed.</source>
        <translation>
--錯誤：噴頭控制板初始化失敗。</translation>
    </message>
    <message>
        <source>
--Err: Setting Head control board Printing parameter is failed.</source>
        <translation>
--錯誤：設定噴頭控制板列印參數失敗。</translation>
    </message>
    <message>
        <source>
--Err: Setting Head control board working mode is failed.</source>
        <translation>
--錯誤：設定噴頭控制板工作模式失敗。</translation>
    </message>
    <message>
        <source>
--Err: Print Head command is failed. -- of HCB</source>
        <translation>
--錯誤：噴頭命令失敗。-- 噴頭控制板</translation>
    </message>
    <message>
        <source>
--Err: Peripherals control board&apos;s Initialization is failed.</source>
        <translation>
--錯誤：周邊控制板初始化失敗。</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: carriage up and down.</source>
        <translation>
--錯誤：周邊控制板命令失敗。 
--動作：字車升降。</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: press ink.</source>
        <translation>
--錯誤：周邊控制板命令失敗。 
--動作：壓墨。</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: wipe head.</source>
        <translation>
--錯誤：周邊控制板命令失敗。 
--動作：刮拭噴頭。</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: keeping wet.</source>
        <translation>
--錯誤：周邊控制板命令失敗。 
--動作：保濕。</translation>
    </message>
    <message>
        <source>
--Err: Command of Peripherals control board is failed. 
--Act: reading Peripherals status.</source>
        <translation>
--錯誤：周邊控制板命令失敗。 
--動作：讀取周邊狀態。</translation>
    </message>
    <message>
        <source>
--Err: Command of Peripherals control board is failed. 
--Act: degas OnOff.</source>
        <translation>
--錯誤：周邊控制板命令失敗。 
--動作：脫氣開關。</translation>
    </message>
    <message>
        <source>
--Err: Command of Peripherals control board is failed. 
--Act: belt heater OnOff.</source>
        <translation>
--錯誤：周邊控制板命令失敗。 
--動作：導帶加熱器開關。</translation>
    </message>
    <message>
        <source>
--Err: Command of Peripherals control board is failed. 
--Act: belt Cleaning OnOff.</source>
        <translation>
--錯誤：周邊控制板命令失敗。 
--動作：導帶清洗開關。</translation>
    </message>
    <message>
        <source>
--Err: Command of Peripherals control board is failed. 
--Act: brush whirl OnOff.</source>
        <translation>
--錯誤：周邊控制板命令失敗。 
--動作：毛刷旋轉開關。</translation>
    </message>
    <message>
        <source>
--Err: Command of Peripherals control board is failed. 
--Act: setting Work mode.</source>
        <translation>
--錯誤：周邊控制板命令失敗。 
--動作：設定工作模式。</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: Spraying process liquor.</source>
        <translation>
--錯誤：周邊控制板命令失敗。 
--動作：噴灑處理液。</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: pressing.</source>
        <translation>
--錯誤：周邊控制板命令失敗。 
--動作：壓緊。</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: resetting negative Pressure.</source>
        <translation>
--錯誤：周邊控制板命令失敗。 
--動作：重設負壓。</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: belt dryer OnOff.</source>
        <translation>
--錯誤：周邊控制板命令失敗。 
--動作：導帶烘乾機開關。</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: Reading the status of carriage Collision protector.</source>
        <translation>
--錯誤：周邊控制板命令失敗。 
--動作：讀取字車防撞保護狀態。</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: Reseting the signal of Collision protector.</source>
        <translation>
--錯誤：周邊控制板命令失敗。 
--動作：重設防撞保護訊號。</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: reading PCB&apos;s working mode.</source>
        <translation>
--錯誤：周邊控制板命令失敗。 
--動作：讀取周邊控制板工作模式。</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: reading Peripherals Limit switch.</source>
        <translation>
--錯誤：周邊控制板命令失敗。 
--動作：讀取周邊極限開關。</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: reading carriage height.</source>
        <translation>
--錯誤：周邊控制板命令失敗。 
--動作：讀取字車高度。</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: flatten roller OnOff.</source>
        <translation>
--錯誤：周邊控制板命令失敗。 
--動作：壓平滾輪開關。</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: Reading flatten roller&apos;s status.</source>
        <translation>
--錯誤：周邊控制板命令失敗。 
--動作：讀取壓平滾輪狀態。</translation>
    </message>
    <message>
        <source>
--Err:</source>
        <translation>
--錯誤：</translation>
    </message>
    <message>
        <source>
--Err: Moving system&apos;s initialization is failed.</source>
        <translation>
--錯誤：運動系統初始化失敗。</translation>
    </message>
    <message>
        <source>
--Err: Moving system&apos;s initialization parameter has an error.</source>
        <translation>
--錯誤：運動系統初始化參數有錯誤。</translation>
    </message>
    <message>
        <source>
--Err: Motor servo driver&apos;s resetting is failed.</source>
        <translation>
--錯誤：馬達伺服驅動器重設失敗。</translation>
    </message>
    <message>
        <source>
--Err: The movement command is failed.</source>
        <translation>
--錯誤：運動命令失敗。</translation>
    </message>
    <message>
        <source>
--Err: The command of IsHome is failed.</source>
        <translation>
--錯誤：原點檢查（IsHome）命令失敗。</translation>
    </message>
    <message>
        <source>
--Err: The command of getting motor&apos;s position is failed.</source>
        <translation>
--錯誤：讀取馬達位置的命令失敗。</translation>
    </message>
    <message>
        <source>
--Err: The command of reading the Status of Carriage height limit switch is failed.</source>
        <translation>
--錯誤：讀取字車高度極限開關狀態的命令失敗。</translation>
    </message>
    <message>
        <source>
--Err: The movement of Carriage up and down is failed.</source>
        <translation>
--錯誤：字車升降動作失敗。</translation>
    </message>
    <message>
        <source>
--Err: The movement is interrupted.</source>
        <translation>
--錯誤：運動被中斷。</translation>
    </message>
    <message>
        <source>
--Err: The data transfer card&apos;s initialization is failed.</source>
        <translation>
--錯誤：資料傳輸卡初始化失敗。</translation>
    </message>
    <message>
        <source>
--Alarm: The safety door is not closed.</source>
        <translation>
--警報：安全門未關閉。</translation>
    </message>
    <message>
        <source>
--Err: The data engine module&apos;s initialization is failed.</source>
        <translation>
--錯誤：資料引擎模組初始化失敗。</translation>
    </message>
    <message>
        <source>
--Err: The data engine module_0&apos;s creating is failed.</source>
        <translation>
--錯誤：建立資料引擎模組_0 失敗。</translation>
    </message>
    <message>
        <source>
--Err: The data engine module_1&apos;s creating is failed.</source>
        <translation>
--錯誤：建立資料引擎模組_1 失敗。</translation>
    </message>
    <message>
        <source>
--Err: The data Processing has an error.</source>
        <translation>
--錯誤：資料處理發生錯誤。</translation>
    </message>
</context>
<context>
    <name>QHeadparameter_Konica</name>
    <message>
        <source>Read</source>
        <translation>讀取</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Adjust Voltage</source>
        <translation>調整電壓</translation>
    </message>
    <message>
        <source>Base Voltage</source>
        <translation>基準電壓</translation>
    </message>
    <message>
        <source>Reading temperature...</source>
        <translation>正在讀取溫度...</translation>
    </message>
    <message>
        <source>Writing temperature...</source>
        <translation>正在寫入溫度...</translation>
    </message>
    <message>
        <source>Reading Voltage offset...</source>
        <translation>正在讀取電壓偏移...</translation>
    </message>
    <message>
        <source>Writing Voltage adjust value...</source>
        <translation>正在寫入電壓調整值...</translation>
    </message>
    <message>
        <source>unknown error code</source>
        <translation>未知的錯誤碼</translation>
    </message>
    <message>
        <source>Temperature writing is successfully.</source>
        <translation>溫度寫入成功。</translation>
    </message>
    <message>
        <source>Temperature writing is failed!--%1</source>
        <translation>溫度寫入失敗！--%1</translation>
    </message>
    <message>
        <source>Voltage writing is successfully.</source>
        <translation>電壓寫入成功。</translation>
    </message>
    <message>
        <source>Voltage writing is failed!--%1</source>
        <translation>電壓寫入失敗！--%1</translation>
    </message>
    <message>
        <source>Temperature reading is failed!--%1</source>
        <translation>溫度讀取失敗！--%1</translation>
    </message>
    <message>
        <source>Temperature reading is successfully.</source>
        <translation>溫度讀取成功。</translation>
    </message>
    <message>
        <source>Temperature reading is failed! --return Value is abnormal!</source>
        <translation>溫度讀取失敗！--回傳值異常！</translation>
    </message>
    <message>
        <source>some heads temperature is abnormal!</source>
        <translation>部分噴頭溫度異常！</translation>
    </message>
    <message>
        <source>Voltage reading is failed!--%1</source>
        <translation>電壓讀取失敗！--%1</translation>
    </message>
    <message>
        <source>Voltage reading is successfully.</source>
        <translation>電壓讀取成功。</translation>
    </message>
    <message>
        <source>Voltage reading is failed, --return Value is abnormal!</source>
        <translation>電壓讀取失敗，--回傳值異常！</translation>
    </message>
    <message>
        <source>Some heads voltage can&apos;t be read! --return Value is abnormal!</source>
        <translation>部分噴頭電壓無法讀取！--回傳值異常！</translation>
    </message>
</context>
<context>
    <name>QHeightSystem</name>
    <message>
        <source>Measure height...</source>
        <translation>正在量測高度...</translation>
    </message>
    <message>
        <source>measuring height is finished.</source>
        <translation>高度量測完成。</translation>
    </message>
    <message>
        <source>measuring height is failed.</source>
        <translation>高度量測失敗。</translation>
    </message>
    <message>
        <source>Measuring height is refused while a print is running.</source>
        <translation>列印過程中不允許測量高度。</translation>
    </message>
</context>
<context>
    <name>QHistory</name>
    <message>
        <source>Printed Len(feet)</source>
        <translation>已印長度(英尺)</translation>
    </message>
    <message>
        <source>Printed Len(m)</source>
        <translation>已印長度(m)</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>Export Tips</source>
        <translation>匯出提示</translation>
    </message>
    <message>
        <source>Excel is not detected, the export file will be saved as text-based format.</source>
        <translation>未偵測到 Excel，匯出檔案將存為純文字格式。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Export Finished</source>
        <translation>匯出完成</translation>
    </message>
    <message>
        <source>Open the exported file?       </source>
        <translation>要開啟匯出的檔案嗎？       </translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>匯出失敗</translation>
    </message>
    <message>
        <source>The history could not be saved as
%1

%2</source>
        <translation>列印記錄無法儲存為
%1

%2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No File
Selected</source>
        <translation>未選取
檔案</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>載入中...</translation>
    </message>
    <message>
        <source>File
Not Exist</source>
        <translation>檔案
不存在</translation>
    </message>
    <message>
        <source>File
Can&apos;t Open</source>
        <translation>檔案
無法開啟</translation>
    </message>
    <message>
        <source>Resolution
Error</source>
        <translation>解析度
錯誤</translation>
    </message>
    <message>
        <source>Color count
Error</source>
        <translation>顏色數
錯誤</translation>
    </message>
    <message>
        <source>Preivew
Auto Off</source>
        <translation>預覽
自動關閉</translation>
    </message>
</context>
<context>
    <name>QPrinterConfig_Konica</name>
    <message>
        <source>pass</source>
        <translation>pass</translation>
    </message>
    <message>
        <source>Cleaning spray is enabled.</source>
        <translation>閃噴已啟用。</translation>
    </message>
    <message>
        <source>Cleaning spray is disabled.</source>
        <translation>閃噴已停用。</translation>
    </message>
    <message>
        <source>Cleaning spray command is failed.
%1</source>
        <translation>閃噴命令失敗。
%1</translation>
    </message>
    <message>
        <source>unknown error code</source>
        <translation>未知的錯誤碼</translation>
    </message>
    <message>
        <source>The board data could not be read from the printer; nothing was written to it.</source>
        <translation>無法從印表機讀取板卡資料；未寫入任何內容。</translation>
    </message>
    <message>
        <source>The board data could not be written to the printer.</source>
        <translation>無法將板卡資料寫入印表機。</translation>
    </message>
    <message>
        <source>The UV lamp status could not be read from the printer; the lamps were left as they are.</source>
        <translation>無法從印表機讀取 UV 燈狀態；UV 燈維持原狀。</translation>
    </message>
    <message>
        <source>The UV lamp status could not be written to the printer.</source>
        <translation>無法將 UV 燈狀態寫入印表機。</translation>
    </message>
    <message>
        <source>The service colours could not be sent to the printer; they were not saved.</source>
        <translation>無法將專色設定傳送至印表機；設定未儲存。</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>層</translation>
    </message>
    <message>
        <source>Ink Type</source>
        <translation>墨水類型</translation>
    </message>
    <message>
        <source>Layer%1</source>
        <translation>第%1層</translation>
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
        <translation>字車移動中</translation>
    </message>
    <message>
        <source>Belt or beam is moving</source>
        <translation>導帶或橫樑移動中</translation>
    </message>
    <message>
        <source>carriage height is adjusting...</source>
        <translation>正在調整字車高度...</translation>
    </message>
    <message>
        <source>unknown error code</source>
        <translation>未知的錯誤碼</translation>
    </message>
    <message>
        <source>Carriage motion is finished.</source>
        <translation>字車移動完成。</translation>
    </message>
    <message>
        <source>Carriage motion is failed.
%1</source>
        <translation>字車移動未能完成。
%1</translation>
    </message>
    <message>
        <source>Belt motion is finished.</source>
        <translation>導帶移動完成。</translation>
    </message>
    <message>
        <source>Belt motion is failed.
%1</source>
        <translation>導帶移動失敗。
%1</translation>
    </message>
    <message>
        <source>Carriage is Lifted upmost.</source>
        <translation>字車已升至最高。</translation>
    </message>
    <message>
        <source>Carriage lifting is failed.
%1</source>
        <translation>字車升降失敗。
%1</translation>
    </message>
    <message>
        <source>Carriage is lifted downmost.</source>
        <translation>字車已降至最低。</translation>
    </message>
    <message>
        <source>measuring media is finished.</source>
        <translation>媒材量測完成。</translation>
    </message>
    <message>
        <source>measuring media is failed.
%1</source>
        <translation>媒材量測失敗。
%1</translation>
    </message>
    <message>
        <source>Heads auto clean is finished.</source>
        <translation>噴頭自動清洗完成。</translation>
    </message>
    <message>
        <source>Heads auto clean is failed.
%1</source>
        <translation>噴頭自動清洗失敗。
%1</translation>
    </message>
    <message>
        <source>Ink pressing is finished.</source>
        <translation>壓墨完成。</translation>
    </message>
    <message>
        <source>Ink pressing is failed.
%1</source>
        <translation>壓墨未能完成。
%1</translation>
    </message>
    <message>
        <source>Heads wiping is finished.</source>
        <translation>噴頭刮拭完成。</translation>
    </message>
    <message>
        <source>Heads wiping is failed.
%1</source>
        <translation>噴頭刮拭失敗。
%1</translation>
    </message>
    <message>
        <source>Loading ink successfully.</source>
        <translation>上墨成功。</translation>
    </message>
    <message>
        <source>Loading ink is failed.
%1</source>
        <translation>上墨失敗。
%1</translation>
    </message>
    <message>
        <source>Set step speed finished.</source>
        <translation>步進速度設定完成。</translation>
    </message>
    <message>
        <source>Set step speed failed.
%1</source>
        <translation>步進速度設定失敗。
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
        <translation>組1-2  </translation>
    </message>
    <message>
        <source>Group2-3</source>
        <translation>組2-3</translation>
    </message>
    <message>
        <source>Group%1-%2</source>
        <translation>組%1-%2</translation>
    </message>
    <message>
        <source>The step could not be revised.</source>
        <translation>無法修正步進值。</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Start to print calibration image: %1</source>
        <translation>開始列印校正圖：%1</translation>
    </message>
    <message>
        <source>Start Calibration printing...</source>
        <translation>開始校正列印...</translation>
    </message>
    <message>
        <source>Calibration printing is finished successfully.</source>
        <translation>校正列印已順利完成。</translation>
    </message>
    <message>
        <source>Calibration printing was terminated.</source>
        <translation>校正列印已終止。</translation>
    </message>
    <message>
        <source>Calibration printing is failed.</source>
        <translation>校正列印失敗。</translation>
    </message>
    <message>
        <source>Calibration printing is refused while a print is running.</source>
        <translation>列印過程中不允許校正列印。</translation>
    </message>
</context>
<context>
    <name>QPrnFileXMLParser</name>
    <message>
        <source>The job list could not be read and was kept as %1; starting with an empty list.</source>
        <translation>無法讀取工作清單，已保留為 %1；以空白清單開始。</translation>
    </message>
    <message>
        <source>The job list is larger than %1 MB and was kept as %2; starting with an empty list.</source>
        <translation>工作清單大於 %1 MB，已保留為 %2；以空白清單開始。</translation>
    </message>
    <message>
        <source>The job list is not a regular file and was kept as %1; starting with an empty list.</source>
        <translation>工作清單不是一般檔案，已保留為 %1；以空白清單開始。</translation>
    </message>
    <message>
        <source>Some entries of the job list could not be read; the list as found was kept as %1.</source>
        <translation>工作清單中有些項目無法讀取；原來的清單已保留為 %1。</translation>
    </message>
    <message>
        <source>the job-list file was not loaded</source>
        <translation>未載入工作清單檔案</translation>
    </message>
    <message>
        <source>The oldest finished jobs (%1) were moved to %2 to keep the job list under %3 MB.</source>
        <translation>最早的已完成工作（%1 個）已移至 %2，以使工作清單保持在 %3 MB 以內。</translation>
    </message>
</context>
<context>
    <name>QQuickPrint</name>
    <message>
        <source>Move to top</source>
        <translation>移至最上</translation>
    </message>
    <message>
        <source>Move to bottom</source>
        <translation>移至最下</translation>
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
        <translation>預估墨量</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Print start failed.</source>
        <translation>列印啟動失敗。</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>連線中...</translation>
    </message>
    <message>
        <source>Off line</source>
        <translation>離線</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>閒置</translation>
    </message>
    <message>
        <source>On line</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>  Print</source>
        <translation>  列印</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>列印中...</translation>
    </message>
    <message>
        <source>  Pause</source>
        <translation>  暫停</translation>
    </message>
    <message>
        <source>Start to print: %1</source>
        <translation>開始列印：%1</translation>
    </message>
    <message>
        <source>  Resume</source>
        <translation>  繼續</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暫停</translation>
    </message>
    <message>
        <source>Printing is paused.</source>
        <translation>列印已暫停。</translation>
    </message>
    <message>
        <source>Printing is Resumed.</source>
        <translation>列印已繼續。</translation>
    </message>
    <message>
        <source>Terminating...</source>
        <translation>正在終止...</translation>
    </message>
    <message>
        <source>Completing...</source>
        <translation>正在完成...</translation>
    </message>
    <message>
        <source>Calibrating...</source>
        <translation>校正中...</translation>
    </message>
    <message>
        <source>Printing was terminated.</source>
        <translation>列印已終止。</translation>
    </message>
    <message>
        <source>Printing was completed.</source>
        <translation>列印已完成。</translation>
    </message>
    <message>
        <source>Printing was terminated(printed: %1m).</source>
        <translation>列印已終止(已印：%1m)。</translation>
    </message>
    <message>
        <source>Printing was completed(printed: %1m).</source>
        <translation>列印已完成(已印：%1m)。</translation>
    </message>
    <message>
        <source>Dimensions(ft)</source>
        <translation>尺寸(ft)</translation>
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
        <translation>已開啟同名的檔案：

%1</translation>
    </message>
    <message>
        <source>This file name cannot be kept in the job list:

%1</source>
        <translation>此檔案名稱無法保存在工作清單中：

%1</translation>
    </message>
    <message>
        <source>XQVexlor</source>
        <translation>XQVexlor</translation>
    </message>
    <message>
        <source>Files can not be deleted when printing.</source>
        <translation>列印時無法刪除檔案。</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected files?</source>
        <translation>確定要刪除選取的檔案嗎？</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Rip File (*.prn *.prt)</source>
        <translation>RIP 檔案 (*.prn *.prt)</translation>
    </message>
    <message>
        <source>Edtimated Ink</source>
        <translation>預估墨量</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>無法取得</translation>
    </message>
    <message>
        <source>Negatvie pressure too low!</source>
        <translation>負壓過低！</translation>
    </message>
    <message>
        <source>Negatvie pressure too high!</source>
        <translation>負壓過高！</translation>
    </message>
    <message>
        <source>Ink box outage!</source>
        <translation>墨盒缺墨！</translation>
    </message>
    <message>
        <source>Failed to read liquid level for ink box!</source>
        <translation>無法讀取墨盒液位！</translation>
    </message>
    <message>
        <source>Ink box overflow!</source>
        <translation>墨盒溢墨！</translation>
    </message>
    <message>
        <source>Waste ink tank overflow!</source>
        <translation>廢墨桶已滿溢！</translation>
    </message>
    <message>
        <source>Belt deviation detected!</source>
        <translation>偵測到導帶偏移！</translation>
    </message>
    <message>
        <source>Gas shortage!</source>
        <translation>氣壓不足！</translation>
    </message>
    <message>
        <source>Uneven media detected!</source>
        <translation>偵測到媒材不平整！</translation>
    </message>
    <message>
        <source>Safety door opened!</source>
        <translation>安全門已開啟！</translation>
    </message>
    <message>
        <source>The winder tension rail halted on the up position, no paper or limitation switch error!</source>
        <translation>收捲張力桿停在上方位置，缺紙或極限開關故障！</translation>
    </message>
    <message>
        <source>Step backward button is pressed in printing!</source>
        <translation>列印中按下了步進後退按鈕！</translation>
    </message>
    <message>
        <source>The internal winder driver is out of order!</source>
        <translation>內側收捲驅動器故障！</translation>
    </message>
    <message>
        <source>The external winder driver is out of order!</source>
        <translation>外側收捲驅動器故障！</translation>
    </message>
    <message>
        <source>The media might have been rolled into sink!</source>
        <translation>媒材可能已被捲入水槽！</translation>
    </message>
    <message>
        <source>The media has been pulled up by rewinder, carriage collision might be caused!</source>
        <translation>媒材已被收捲器拉起，可能造成字車碰撞！</translation>
    </message>
    <message>
        <source>Step forward button is pressed in printing!</source>
        <translation>列印中按下了步進前進按鈕！</translation>
    </message>
    <message>
        <source>Step driver error detected, please restart the printer!</source>
        <translation>偵測到步進驅動器錯誤，請重新啟動印表機！</translation>
    </message>
    <message>
        <source>The winder sensor detects the media is running out, please check the media and then reboot the printer!</source>
        <translation>收捲感測器偵測到媒材即將用完，請檢查媒材後重新啟動印表機！</translation>
    </message>
    <message>
        <source>Car collision detected!</source>
        <translation>偵測到字車碰撞！</translation>
    </message>
    <message>
        <source>can&apos;t be concatenated due to different image width</source>
        <translation>圖像寬度不同，無法拼接</translation>
    </message>
    <message>
        <source>can&apos;t be concatenated due to different X resolution</source>
        <translation>X 解析度不同，無法拼接</translation>
    </message>
    <message>
        <source>can&apos;t be concatenated due to different Y resolution</source>
        <translation>Y 解析度不同，無法拼接</translation>
    </message>
    <message>
        <source>can&apos;t be concatenated due to different print mode</source>
        <translation>列印模式不同，無法拼接</translation>
    </message>
    <message>
        <source>The printer is not ready, please retry later.</source>
        <translation>印表機尚未就緒，請稍後再試。</translation>
    </message>
    <message>
        <source>Failed to open the file.</source>
        <translation>開啟檔案失敗。</translation>
    </message>
    <message>
        <source>Failed to read the file.</source>
        <translation>無法讀取檔案。</translation>
    </message>
    <message>
        <source>The resolution is not supported.</source>
        <translation>不支援此解析度。</translation>
    </message>
    <message>
        <source>The color count is not correct.</source>
        <translation>顏色數不正確。</translation>
    </message>
    <message>
        <source>The margin or image width is out of print scope.</source>
        <translation>邊距或圖像寬度超出列印範圍。</translation>
    </message>
    <message>
        <source>Failed to initialize print task.</source>
        <translation>列印工作初始化失敗。</translation>
    </message>
    <message>
        <source>Machine movements are refused while a print is running.</source>
        <translation>列印過程中不允許機器移動。</translation>
    </message>
    <message>
        <source>Failed to open calibration file.</source>
        <translation>無法開啟校正檔案。</translation>
    </message>
    <message>
        <source>Failed to parse calibration file.</source>
        <translation>無法解析校正檔案。</translation>
    </message>
    <message>
        <source>Failed to pump print data.</source>
        <translation>傳送列印資料失敗。</translation>
    </message>
    <message>
        <source>Failed to prepare pumping data.</source>
        <translation>準備傳送資料失敗。</translation>
    </message>
    <message>
        <source>Failed to open the RIP file.</source>
        <translation>無法開啟 RIP 檔案。</translation>
    </message>
    <message>
        <source>Failed to read the RIP file.</source>
        <translation>無法讀取 RIP 檔案。</translation>
    </message>
    <message>
        <source>Failed to map the RIP file.</source>
        <translation>無法對映 RIP 檔案。</translation>
    </message>
    <message>
        <source>The printer is in motion, please retry later.</source>
        <translation>印表機正在運動中，請稍後再試。</translation>
    </message>
    <message>
        <source>The printer is in OFFLINE mode.</source>
        <translation>印表機處於離線模式。</translation>
    </message>
    <message>
        <source>Failed to transmit pass data to printhead board.</source>
        <translation>無法將 Pass 資料傳送至噴頭板。</translation>
    </message>
    <message>
        <source>Failed to print pass on printhead board.</source>
        <translation>噴頭板列印 Pass 失敗。</translation>
    </message>
    <message>
        <source>Car collision detected.</source>
        <translation>偵測到字車碰撞。</translation>
    </message>
    <message>
        <source>Car moving was failed when printing.</source>
        <translation>列印時字車移動失敗。</translation>
    </message>
    <message>
        <source>Car resume position is not correct.</source>
        <translation>字車回復位置不正確。</translation>
    </message>
    <message>
        <source>Failed to initialize the car motor.</source>
        <translation>字車馬達初始化失敗。</translation>
    </message>
    <message>
        <source>Failed to move car.</source>
        <translation>字車移動失敗。</translation>
    </message>
    <message>
        <source>Failed to read the home state of car</source>
        <translation>無法讀取字車原點狀態</translation>
    </message>
    <message>
        <source>Failed to read the car height.</source>
        <translation>無法讀取字車高度。</translation>
    </message>
    <message>
        <source>Failed to read the car collision status.</source>
        <translation>無法讀取字車碰撞狀態。</translation>
    </message>
    <message>
        <source>Failed to set car height.</source>
        <translation>無法設定字車高度。</translation>
    </message>
    <message>
        <source>Print height check failed, please lift down and up the carriage to confirm the height.</source>
        <translation>列印高度檢查失敗，請將字車降下再升起以確認高度。</translation>
    </message>
    <message>
        <source>Failed to initialize the step motor.</source>
        <translation>步進馬達初始化失敗。</translation>
    </message>
    <message>
        <source>Failed to step belt.</source>
        <translation>導帶步進失敗。</translation>
    </message>
    <message>
        <source>Failed to initialize the head board.</source>
        <translation>噴頭板初始化失敗。</translation>
    </message>
    <message>
        <source>Failed to set the print parameter for the head board</source>
        <translation>無法設定噴頭板的列印參數</translation>
    </message>
    <message>
        <source>Failed to set work mode for the head board.</source>
        <translation>無法設定噴頭板的工作模式。</translation>
    </message>
    <message>
        <source>Failed to communicate with the head board.</source>
        <translation>無法與噴頭板通訊。</translation>
    </message>
    <message>
        <source>Failed to initialize the peripheral board.</source>
        <translation>周邊板初始化失敗。</translation>
    </message>
    <message>
        <source>Failed to connect to the peripheral board, </source>
        <translation>無法連線至周邊板, </translation>
    </message>
    <message>
        <source>Failed to set work mode for peripherial board.</source>
        <translation>無法設定周邊板的工作模式。</translation>
    </message>
    <message>
        <source>BIOS upgrade failed.</source>
        <translation>BIOS 升級失敗。</translation>
    </message>
    <message>
        <source>Uneven media detected.</source>
        <translation>偵測到媒材不平整。</translation>
    </message>
    <message>
        <source>Feed mode is not auto.</source>
        <translation>送料模式不是自動。</translation>
    </message>
    <message>
        <source>Failed to press ink.</source>
        <translation>壓墨失敗。</translation>
    </message>
    <message>
        <source>Failed to wipe head.</source>
        <translation>刮拭噴頭失敗。</translation>
    </message>
    <message>
        <source>Failed to keep wet.</source>
        <translation>保濕失敗。</translation>
    </message>
    <message>
        <source>Failed to read the printer status.</source>
        <translation>無法讀取印表機狀態。</translation>
    </message>
    <message>
        <source>Failed to switch the degass.</source>
        <translation>無法切換脫氣。</translation>
    </message>
    <message>
        <source>Failed to switch the belt heater.</source>
        <translation>無法切換導帶加熱器。</translation>
    </message>
    <message>
        <source>Failed to switch the belt clean.</source>
        <translation>無法切換導帶清洗。</translation>
    </message>
    <message>
        <source>Failed to switch the belt dryer.</source>
        <translation>無法切換導帶烘乾機。</translation>
    </message>
    <message>
        <source>Failed to switch the brush.</source>
        <translation>無法切換毛刷。</translation>
    </message>
    <message>
        <source>Failed to set negative presure.</source>
        <translation>無法設定負壓。</translation>
    </message>
    <message>
        <source>Failed to read the ON/OFF status.</source>
        <translation>無法讀取開關狀態。</translation>
    </message>
    <message>
        <source>Failed to read the limit switches.</source>
        <translation>無法讀取極限開關。</translation>
    </message>
    <message>
        <source>Failed to switch the flat roller.</source>
        <translation>無法切換壓平滾輪。</translation>
    </message>
    <message>
        <source>Failed to read the flat roller status.</source>
        <translation>無法讀取壓平滾輪狀態。</translation>
    </message>
    <message>
        <source>The safety door is opened.</source>
        <translation>安全門已開啟。</translation>
    </message>
    <message>
        <source>The print travel is out of scope, please check the margin or image width.</source>
        <translation>列印行程超出範圍，請檢查邊距或圖像寬度。</translation>
    </message>
    <message>
        <source>Failed to set rewinder status.</source>
        <translation>無法設定收捲器狀態。</translation>
    </message>
    <message>
        <source>The press roller is not ready.</source>
        <translation>壓輥尚未就緒。</translation>
    </message>
    <message>
        <source>Connected to printer successfully.</source>
        <translation>已成功連線至印表機。</translation>
    </message>
    <message>
        <source>the printer turns into OFFLINE mode.</source>
        <translation>印表機進入離線模式。</translation>
    </message>
    <message>
        <source>Updating the printer firmware, it will take about 1 minute, please wait...</source>
        <translation>正在更新印表機韌體，約需 1 分鐘，請稍候...</translation>
    </message>
    <message>
        <source>Firmware updating failed, please contact technical support.</source>
        <translation>韌體更新失敗，請聯絡技術支援。</translation>
    </message>
    <message>
        <source>Firmware updating completed, current version: %1.</source>
        <translation>韌體更新完成，目前版本：%1。</translation>
    </message>
    <message>
        <source>Pause button on machine was pressed.</source>
        <translation>機台上的暫停按鈕已按下。</translation>
    </message>
    <message>
        <source>Pause button on machine was released.</source>
        <translation>機台上的暫停按鈕已放開。</translation>
    </message>
    <message>
        <source> Printing was terminated(printed: %1m).</source>
        <translation> 列印已終止(已印：%1m)。</translation>
    </message>
    <message>
        <source>Alarm: </source>
        <translation>警報: </translation>
    </message>
    <message>
        <source>No. %1</source>
        <translation>第 %1</translation>
    </message>
    <message>
        <source>, %1</source>
        <translation>、%1</translation>
    </message>
    <message>
        <source> ink tank outage!</source>
        <translation> 號墨水槽缺墨！</translation>
    </message>
    <message>
        <source>Channel %1 ink supplying time out!</source>
        <translation>通道 %1 供墨逾時！</translation>
    </message>
    <message>
        <source>Unknown alarm type: %1</source>
        <translation>未知的警報類型：%1</translation>
    </message>
    <message>
        <source>Unknown error: %1</source>
        <translation>未知的錯誤：%1</translation>
    </message>
    <message>
        <source>

Please clear the alarm and then press OK to continue...  </source>
        <translation>

請排除警報後按「確定」繼續...  </translation>
    </message>
    <message>
        <source>Printer alarm</source>
        <translation>印表機警報</translation>
    </message>
    <message>
        <source>The alarm was cleared by user.</source>
        <translation>使用者已清除警報。</translation>
    </message>
    <message>
        <source>Printing was completed(printed: %1ft).</source>
        <translation>列印已完成(已印：%1英尺)。</translation>
    </message>
    <message>
        <source>Printing was terminated(printed: %1ft).</source>
        <translation>列印已終止(已印：%1英尺)。</translation>
    </message>
    <message>
        <source> Printing was terminated(printed: %1ft).</source>
        <translation> 列印已終止(已印：%1英尺)。</translation>
    </message>
    <message>
        <source>The printer stopped taking data.</source>
        <translation>印表機已停止接收資料。</translation>
    </message>
</context>
<context>
    <name>QStatusMessage</name>
    <message>
        <source>the software started.</source>
        <translation>軟體已啟動。</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 File can&apos;t be opened.
--File: %2</source>
        <translation>%1 無法開啟檔案。
--檔案：%2</translation>
    </message>
    <message>
        <source>%1 File -%2- has an error!</source>
        <translation>%1 檔案 -%2- 有錯誤！</translation>
    </message>
    <message>
        <source>%1 %2 folder has an error</source>
        <translation>%1 %2 資料夾有錯誤</translation>
    </message>
    <message>
        <source>%1 the software startup was failed!
--Module: %2</source>
        <translation>%1 軟體啟動失敗！
--模組：%2</translation>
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
        <translation>BIOS 升級完成，目前版本：%1。</translation>
    </message>
</context>
<context>
    <name>ShowEstimatedInk</name>
    <message>
        <source>Actual Image Len(ft)</source>
        <translation>實際圖像長度(ft)</translation>
    </message>
    <message>
        <source>Actual Image Len(m)</source>
        <translation>實際圖像長度(m)</translation>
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
        <translation>KDVexlor 已在使用此應用程式資料夾執行：
%1
請使用該程式的視窗。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>StringListModel</name>
    <message>
        <source>Column %1</source>
        <translation>第 %1 欄</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>第 %1 列</translation>
    </message>
</context>
<context>
    <name>newWaveform</name>
    <message>
        <source>New waveform</source>
        <translation>新增波形</translation>
    </message>
    <message>
        <source>Waveform name:</source>
        <translation>波形名稱:</translation>
    </message>
    <message>
        <source>Apllied to:</source>
        <translation>套用至:</translation>
    </message>
    <message>
        <source>All Colors</source>
        <translation>所有顏色</translation>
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
        <translation>確定</translation>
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
        <translation>表單</translation>
    </message>
    <message>
        <source>Job List</source>
        <translation>工作清單</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>檔案名稱</translation>
    </message>
    <message>
        <source>Actual Job Len(m)</source>
        <translation>實際工作長度(m)</translation>
    </message>
    <message>
        <source>Estimated Ink Amount(ml)</source>
        <translation>預估墨量(ml)</translation>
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
        <translation>校正列印</translation>
    </message>
    <message>
        <source>Nozzle Check</source>
        <translation>噴嘴檢查</translation>
    </message>
    <message>
        <source>Mechanical Angle Check</source>
        <translation>機械角度檢查</translation>
    </message>
    <message>
        <source>Mechanical Vertical Check </source>
        <translation>機械垂直檢查 </translation>
    </message>
    <message>
        <source>Left horizontal Calibration</source>
        <translation>左向水平校正</translation>
    </message>
    <message>
        <source>Right horizontal Calibration</source>
        <translation>右向水平校正</translation>
    </message>
    <message>
        <source>Bidirection horizontal Calibration</source>
        <translation>雙向水平校正</translation>
    </message>
    <message>
        <source>Vertical Calibration </source>
        <translation>垂直校正 </translation>
    </message>
    <message>
        <source>Nozzle All Check</source>
        <translation>噴嘴全檢</translation>
    </message>
    <message>
        <source>Check Overlap Vertical</source>
        <translation>重疊垂直檢查</translation>
    </message>
    <message>
        <source>Eng Step Calibration </source>
        <translation>工程步進校正 </translation>
    </message>
    <message>
        <source>Mechanical Cross Head Check</source>
        <translation>機械噴頭交叉檢查</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Head Offset</source>
        <translation>噴頭偏移</translation>
    </message>
    <message>
        <source>Bidirection:</source>
        <translation>雙向:</translation>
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
        <translation>全部校正</translation>
    </message>
    <message>
        <source>Color Cali</source>
        <translation>顏色校正</translation>
    </message>
    <message>
        <source>Fast Cali</source>
        <translation>快速校正</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>顏色:</translation>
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
        <translation>線寬:</translation>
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
        <translation>步進校正</translation>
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
        <translation>調整值:</translation>
    </message>
    <message>
        <source>Standard Step:</source>
        <translation>標準步進:</translation>
    </message>
    <message>
        <source>Step:</source>
        <translation>步進:</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Overlap</source>
        <translation>重疊</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>噴頭</translation>
    </message>
</context>
<context>
    <name>tab_about</name>
    <message>
        <source>QAbout</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Error Logs</source>
        <translation>錯誤記錄</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>內容</translation>
    </message>
    <message>
        <source>Printer List</source>
        <translation>印表機清單</translation>
    </message>
    <message>
        <source>Current Printer</source>
        <translation>目前印表機</translation>
    </message>
    <message>
        <source>No Printer</source>
        <translation>無印表機</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Software:</source>
        <translation>軟體:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Hardware:</source>
        <translation>硬體:</translation>
    </message>
    <message>
        <source>Printed:</source>
        <translation>已印:</translation>
    </message>
    <message>
        <source>System Log:</source>
        <translation>系統記錄:</translation>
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
        <translation>出廠設定</translation>
    </message>
    <message>
        <source>Using Grating Encoder </source>
        <translation>使用光柵編碼器 </translation>
    </message>
    <message>
        <source>Using Servo Encoder</source>
        <translation>使用伺服編碼器</translation>
    </message>
    <message>
        <source>Car on the right</source>
        <translation>字車在右側</translation>
    </message>
    <message>
        <source>Support Z-axis measure </source>
        <translation>支援 Z 軸量測 </translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>顏色:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>組數:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>寬度:</translation>
    </message>
    <message>
        <source>Head Nozzle:</source>
        <translation>噴頭型號:</translation>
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
        <translation>顏色間距: </translation>
    </message>
    <message>
        <source>Group Space: </source>
        <translation>組間距: </translation>
    </message>
    <message>
        <source>Y Space: </source>
        <translation>Y 間距: </translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>角度:</translation>
    </message>
    <message>
        <source>White Number: </source>
        <translation>白墨數量: </translation>
    </message>
    <message>
        <source>Color Number of Coating: </source>
        <translation>塗層顏色數: </translation>
    </message>
    <message>
        <source>Extended Settings</source>
        <translation>擴充設定</translation>
    </message>
    <message>
        <source>Print Resolution: </source>
        <translation>列印解析度: </translation>
    </message>
    <message>
        <source>Platform Distance Y: </source>
        <translation>平台距離 Y: </translation>
    </message>
    <message>
        <source>Platform Distance X: </source>
        <translation>平台距離 X: </translation>
    </message>
    <message>
        <source>Y Resolution: </source>
        <translation>Y 解析度: </translation>
    </message>
    <message>
        <source>Maximum Deviation Position:</source>
        <translation>最大偏差位置:</translation>
    </message>
    <message>
        <source>Grating Resolution:</source>
        <translation>光柵解析度:</translation>
    </message>
    <message>
        <source>Z Default Location:</source>
        <translation>Z 預設位置:</translation>
    </message>
    <message>
        <source>Origin-End Buffer Distance :</source>
        <translation>原點端緩衝距離 :</translation>
    </message>
    <message>
        <source>End Buffer Distance : </source>
        <translation>末端緩衝距離 : </translation>
    </message>
    <message>
        <source>Topological Mode:</source>
        <translation>拓撲模式:</translation>
    </message>
    <message>
        <source>An Optical Fiber Connection Expansion Board</source>
        <translation>一條光纖連接擴充板</translation>
    </message>
    <message>
        <source>Two Fibers Connected to The Same Expansion Board </source>
        <translation>兩條光纖連接同一擴充板 </translation>
    </message>
    <message>
        <source>Two Optical Fibers Connecting Different Expansion Plates </source>
        <translation>兩條光纖連接不同擴充板 </translation>
    </message>
    <message>
        <source>Head Board Number: </source>
        <translation>噴頭板數量: </translation>
    </message>
    <message>
        <source>Port Selection of Adapter Board:</source>
        <translation>轉接板連接埠選擇:</translation>
    </message>
    <message>
        <source>Port1</source>
        <translation>連接埠1</translation>
    </message>
    <message>
        <source>Port2</source>
        <translation>連接埠2</translation>
    </message>
    <message>
        <source>Port3</source>
        <translation>連接埠3</translation>
    </message>
    <message>
        <source>Port4</source>
        <translation>連接埠4</translation>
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
        <translation>溫度</translation>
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
        <translation>設定溫度</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>讀取</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Voltage </source>
        <translation>電壓 </translation>
    </message>
    <message>
        <source>Adjust Voltage</source>
        <translation>調整電壓</translation>
    </message>
    <message>
        <source>Base Voltage</source>
        <translation>基準電壓</translation>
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
        <translation>閃噴</translation>
    </message>
    <message>
        <source>Period: </source>
        <translation>週期: </translation>
    </message>
    <message>
        <source>Clean Spray Interval:</source>
        <translation>閃噴間隔:</translation>
    </message>
    <message>
        <source>Auto Clean Spray:</source>
        <translation>自動閃噴:</translation>
    </message>
    <message>
        <source>Auto Clean Spray Configuration:</source>
        <translation>自動閃噴設定:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>頻率:</translation>
    </message>
    <message>
        <source>Manual Clean Spray Configuration:</source>
        <translation>手動閃噴設定:</translation>
    </message>
    <message>
        <source>Idle Spray Use Strong Param</source>
        <translation>閒置閃噴使用強力參數</translation>
    </message>
    <message>
        <source>Clean Spray Before Printing</source>
        <translation>列印前閃噴</translation>
    </message>
    <message>
        <source>Idle Clean Spray</source>
        <translation>閒置閃噴</translation>
    </message>
    <message>
        <source>Spray Time Before Print: </source>
        <translation>列印前閃噴時間: </translation>
    </message>
    <message>
        <source>Print Configuration</source>
        <translation>列印配置</translation>
    </message>
    <message>
        <source>Gradual Change </source>
        <translation>漸變 </translation>
    </message>
    <message>
        <source>Uniformity </source>
        <translation>均勻 </translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>波浪</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>進階</translation>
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
        <translation>羽化類型:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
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
        <translation>強</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Multiple Ink：</source>
        <translation>墨量倍數：</translation>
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
        <translation>圖片間距: </translation>
    </message>
    <message>
        <source>Y Continue Print</source>
        <translation>Y 向連續列印</translation>
    </message>
    <message>
        <source>Skip White</source>
        <translation>跳白</translation>
    </message>
    <message>
        <source>Skip White Time:</source>
        <translation>跳白時間:</translation>
    </message>
    <message>
        <source>Joint Feather</source>
        <translation>接縫羽化</translation>
    </message>
    <message>
        <source>Direction Print</source>
        <translation>定向列印</translation>
    </message>
    <message>
        <source>Constant Step</source>
        <translation>固定步進</translation>
    </message>
    <message>
        <source>Mirror Print</source>
        <translation>鏡像列印</translation>
    </message>
    <message>
        <source>One Pass Skip</source>
        <translation>單 Pass 跳白</translation>
    </message>
    <message>
        <source>Exquisite Feather</source>
        <translation>精細羽化</translation>
    </message>
    <message>
        <source>White Ink and Oil Gloss</source>
        <translation>白墨與光油</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白墨</translation>
    </message>
    <message>
        <source>Varnish</source>
        <translation>光油</translation>
    </message>
    <message>
        <source>Ink Level:</source>
        <translation>墨量等級:</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>反相</translation>
    </message>
    <message>
        <source>Intersect</source>
        <translation>交集</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>洋紅</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黃</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>滿版</translation>
    </message>
    <message>
        <source>Rip</source>
        <translation>RIP</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>Multilayer Print</source>
        <translation>多層列印</translation>
    </message>
    <message>
        <source>Layer Number:</source>
        <translation>層數:</translation>
    </message>
    <message>
        <source>Print only one layer
at a time </source>
        <translation>每次僅列印
一層 </translation>
    </message>
    <message>
        <source>UV Light Shutter Setting</source>
        <translation>UV 燈快門設定</translation>
    </message>
    <message>
        <source>L Lmap</source>
        <translation>左燈</translation>
    </message>
    <message>
        <source>R Lmap</source>
        <translation>右燈</translation>
    </message>
    <message>
        <source>Right Dir</source>
        <translation>向右</translation>
    </message>
    <message>
        <source>Left Dir</source>
        <translation>向左</translation>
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
        <translation>左燈至噴嘴距離:</translation>
    </message>
    <message>
        <source>R to Nozzle Dis:</source>
        <translation>右燈至噴嘴距離:</translation>
    </message>
    <message>
        <source>Shutter ahead ON:</source>
        <translation>快門提前開啟:</translation>
    </message>
    <message>
        <source>Double Y Axis</source>
        <translation>雙 Y 軸</translation>
    </message>
    <message>
        <source>Double Y Ratio: </source>
        <translation>雙 Y 比例: </translation>
    </message>
    <message>
        <source>Max Deviation Pos:</source>
        <translation>最大偏差位置:</translation>
    </message>
    <message>
        <source>Correction Bias</source>
        <translation>偏差修正</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>媒材</translation>
    </message>
    <message>
        <source>Width: </source>
        <translation>寬度: </translation>
    </message>
    <message>
        <source>Medium Length: </source>
        <translation>媒材長度: </translation>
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
        <translation>色條</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>位置:</translation>
    </message>
    <message>
        <source>Equivalent to Image</source>
        <translation>與圖像等長</translation>
    </message>
    <message>
        <source>Both Sides</source>
        <translation>兩側</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左側</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右側</translation>
    </message>
    <message>
        <source>No Bar</source>
        <translation>無色條</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>距離:</translation>
    </message>
    <message>
        <source>Color Overlap</source>
        <translation>顏色重疊</translation>
    </message>
    <message>
        <source>Ordinary</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>專色</translation>
    </message>
    <message>
        <source>Base Color:</source>
        <translation>底色:</translation>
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
        <translation>移動控制</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Double click to move continuously. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;按兩下可連續移動。 &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Stop&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;停止&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Move Length</source>
        <translation>移動長度</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Move left&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;向左移動&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Speed level&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;速度等級&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Move right&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;向右移動&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Double click to move continuously&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;按兩下可連續移動&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>字車升降速度:</translation>
    </message>
    <message>
        <source>Z Move Length:</source>
        <translation>Z 移動長度:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Down&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;下降&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Measure medium</source>
        <translation>量測媒材</translation>
    </message>
    <message>
        <source>Margin:</source>
        <translation>邊距:</translation>
    </message>
    <message>
        <source>Medium thickness:</source>
        <translation>媒材厚度:</translation>
    </message>
    <message>
        <source>Pager Header</source>
        <translation>頁首</translation>
    </message>
    <message>
        <source>Car Height:</source>
        <translation>字車高度:</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Upgrade Board</source>
        <translation>升級板卡</translation>
    </message>
</context>
</TS>
