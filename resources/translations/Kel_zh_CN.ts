<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>CArrangeEtextDialog</name>
    <message>
        <source>Conference Information Display System Settigs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control Area</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CArrangeItem</name>
    <message>
        <source>You should import people&apos;s information when you chose sign-vote!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You should import people&apos;s information when you chose sign-rate!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">确定</translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished">200% {0?}</translation>
    </message>
    <message>
        <source>DynamicText</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StaticText</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bound Seat and Person</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CArrangeResizeDilog</name>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">确定</translation>
    </message>
</context>
<context>
    <name>CArrangeScene</name>
    <message>
        <source>Import Members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Supported Files (*.bmp *.jpg *.png *.gif *.svg);;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMP Files (*.bmp);;SVG Files (*.svg);;PNG Files (*.png);;JPG Files (*.jpg);;GIF Files (*.gif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished">警告</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be copied into &quot;%2&quot;; nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open pdf file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>processing...</source>
        <translation type="unfinished">正在处理...</translation>
    </message>
    <message>
        <source>The PDF document &quot;%1&quot; could not be converted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF converter &quot;%1&quot; could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some pages could not be copied:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CArrangeTabBar</name>
    <message>
        <source>Import Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config Files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CChartSettingDialog</name>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamic Text Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">取消</translation>
    </message>
</context>
<context>
    <name>CColorDialog</name>
    <message>
        <source>Color Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDatabaseProject</name>
    <message>
        <source>Opening the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting the transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing the page &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing item %1 of the page &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storing the changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>(%n more)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be written; it keeps its previous content.

%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDisposeTeaTabWidget</name>
    <message>
        <source>Seat ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Tea</source>
        <translation type="unfinished">茶水服务</translation>
    </message>
    <message>
        <source>done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgAbout</name>
    <message>
        <source>About KEL</source>
        <translation>关于 KEL</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Kel Conference System</source>
        <translation>Kel 会议系统</translation>
    </message>
</context>
<context>
    <name>CDlgAlterMember</name>
    <message>
        <source>Edit Person Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card Person Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seat Information:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>Person Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished">警告</translation>
    </message>
    <message>
        <source>Name cann&apos;t empty</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgBindSeatPerson</name>
    <message>
        <source>Bind Seat Person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Excel</source>
        <translation type="unfinished">导入 Excel</translation>
    </message>
    <message>
        <source>Export Excel</source>
        <translation type="unfinished">导出 Excel</translation>
    </message>
    <message>
        <source>Bind Person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt Dialog</source>
        <translation type="unfinished">提示</translation>
    </message>
    <message>
        <source>Bind seat success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bind seat failed,please try again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*.xls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file form is not the &apos;.xls&apos;,export excel failed,please try again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export success!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgBrowsePhoto</name>
    <message>
        <source>Browse Attendance</source>
        <translation type="unfinished">浏览与会人员</translation>
    </message>
    <message>
        <source>Write Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cann&apos;t find Writer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writer connect error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please insert card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert card error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Member ID does not fit on a card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write card failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a Empty Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read card failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgButtonText</name>
    <message>
        <source>Button Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">确定</translation>
    </message>
</context>
<context>
    <name>CDlgButtonTextColor</name>
    <message>
        <source>Button Text Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgColumnSetting</name>
    <message>
        <source>Column Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgCommandMacro</name>
    <message>
        <source>Commandline Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">取消</translation>
    </message>
</context>
<context>
    <name>CDlgDisposeTea</name>
    <message>
        <source>Apply Tea</source>
        <translation type="unfinished">茶水服务</translation>
    </message>
</context>
<context>
    <name>CDlgDynamicText</name>
    <message>
        <source>Dynamic Text Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">确定</translation>
    </message>
</context>
<context>
    <name>CDlgEditVfd</name>
    <message>
        <source>Edit Card Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seat Info:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">取消</translation>
    </message>
</context>
<context>
    <name>CDlgEtextIP</name>
    <message>
        <source>Network Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">确定</translation>
    </message>
    <message>
        <source>Alter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cabinet Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit MAC address</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgExcelIn</name>
    <message>
        <source>Import Excel</source>
        <translation type="unfinished">导入 Excel</translation>
    </message>
    <message>
        <source>Select Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Man-made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seat Number：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seat Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Name：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recover Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select xls File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cann&apos;t open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No workbook is open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The workbook has no sheet &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sheet &quot;%1&quot; has no cell &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgExcelOut</name>
    <message>
        <source>Export Excel</source>
        <translation type="unfinished">导出 Excel</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seat Number：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Name：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seat Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attendent Person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save File</source>
        <translation type="unfinished">保存文件</translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not save the workbook %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgHostDataLoad</name>
    <message>
        <source>Host Data Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Type：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Data Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF1 Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF2 Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF3 Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF4 Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appoint IP Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished">打开文件</translation>
    </message>
    <message>
        <source>File Length :    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  (Byte)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dowload Fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download.db could not be built: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pls select download file !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opne File </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opne file fail,please reload file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upadta data fail,Pls check file or Internet connection!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dowload Over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upadta succeed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conference Data Download</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgHostDetSetting</name>
    <message>
        <source>CCU Advanced Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Chairman Unit Sign-in Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Chairman Unit Voting Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Display Host Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force Inserting Smart IC Card First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loudspeaker ON/OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force Inserting Smart IC Card for Downloading info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tea Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation type="unfinished">中文</translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished">English</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low-Volume:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High-Volume:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgHostSetting</name>
    <message>
        <source>Host Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name/Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FIFO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NORMAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FREE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished">200% {1?}</translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished">200% {2?}</translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished">200% {4?}</translation>
    </message>
    <message>
        <source>6</source>
        <translation type="unfinished">200% {6?}</translation>
    </message>
    <message>
        <source>Force Sign-in First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effective at the first time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anonymous Voting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Senator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign-in Person Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Conference Person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name Display Unit Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conference Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Active Speakers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voting Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voting and Sign-in Amount Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voting Person AmountType</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgInstallRect</name>
    <message>
        <source>Frame and Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dotted Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dot Dash Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dashed Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">取消</translation>
    </message>
</context>
<context>
    <name>CDlgJumpView</name>
    <message>
        <source>show page：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>Error Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cann&apos;t find view object</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgKBCamera</name>
    <message>
        <source>Keyboard Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Far Focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Near Focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up-Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down-Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left-Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right-Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Far-Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Near-Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pan-view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">取消</translation>
    </message>
</context>
<context>
    <name>CDlgKBDvd</name>
    <message>
        <source>Keyboard Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM Port Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Supply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Song</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Former Song</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">确定</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgKBProjection</name>
    <message>
        <source>Keyboard Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VGA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDMI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">取消</translation>
    </message>
</context>
<context>
    <name>CDlgLanguage</name>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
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
    <name>CDlgLinkMember</name>
    <message>
        <source>Binding Seat Person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">确定</translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgLoadScene</name>
    <message>
        <source>Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It will recover the old scene,isn&apos;t still import it？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">取消</translation>
    </message>
</context>
<context>
    <name>CDlgNetSetting</name>
    <message>
        <source>Conference Network Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect Hot Back CCU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">确定</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conference Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dual-CCU Hot Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAlter MAC Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC Address:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgPieSetting</name>
    <message>
        <source>Pie Chart Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgRecordStatistics</name>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt Dialog</source>
        <translation type="unfinished">提示</translation>
    </message>
    <message>
        <source>This run is still in progress. Its record can be deleted once the run has stopped.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgRename</name>
    <message>
        <source>OK</source>
        <translation type="unfinished">确定</translation>
    </message>
    <message>
        <source>Appear duplicate name or illegal character,please check again!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgSeatSort</name>
    <message>
        <source>Edit Seat ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From Up to Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From Left to Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">取消</translation>
    </message>
</context>
<context>
    <name>CDlgSendMsg</name>
    <message>
        <source>Send Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Broadcast Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message Context:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished">警告</translation>
    </message>
    <message>
        <source>Message Context cann&apos;t empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgSetSeatFunciton</name>
    <message>
        <source>Edit Personal Authority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forbidden  Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forbidden Speak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forbidden Sign-in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forbidden Voting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">取消</translation>
    </message>
</context>
<context>
    <name>CDlgSetSeatId</name>
    <message>
        <source>Edit Seat ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>Seat ID:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgSetText</name>
    <message>
        <source>Set Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">确定</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Justify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>white</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QToolButton{image:url(&apos;:/images/skin/textbold.png&apos;);}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QToolButton{image:url(&apos;:/images/skin/textitalic.png&apos;)}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QToolButton{image:url(&apos;:/images/skin/textunder.png&apos;)}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QToolButton{image:url(&apos;:/images/skin/textleft.png&apos;)}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QToolButton{image:url(&apos;:/images/skin/textright.png&apos;)}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QToolButton{image:url(&apos;:/images/skin/textcenter.png&apos;)}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QToolButton{image:url(&apos;:/images/skin/textjustify.png&apos;)}</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgSignSetting</name>
    <message>
        <source>Sign-in Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Person Amount Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Attendance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize Persons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">取消</translation>
    </message>
</context>
<context>
    <name>CDlgSignStatistics</name>
    <message>
        <source>Sign-in Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign-in Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signed-in Attendance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absent Attendance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrival Person: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non-arrival Person: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non-arrival</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> per</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrival: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non arrival: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voting Info</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDlgStaticTextChange</name>
    <message>
        <source>Text Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">确定</translation>
    </message>
</context>
<context>
    <name>CDlgVoteSetting</name>
    <message>
        <source>Voting Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vote Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Senator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign-in Person Amount Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">取消</translation>
    </message>
</context>
<context>
    <name>CDlgVoteStatistics</name>
    <message>
        <source>Voting Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voting Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voting Model:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Type: Anonymous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Type: Record Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voting Model: Vote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voting Model: Election</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voting Model: Evaluation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voting Model: Others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Vote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due vote: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>voted: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non-voted: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voting Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due elect: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elect: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non-elect: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Election Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due rate: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rated: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non-rate: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evaluation Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> per</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> tickets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Voted</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CExcelEngine</name>
    <message>
        <source>Error Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not open the workbook %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The workbook %1 has no worksheet %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>processing...</source>
        <translation type="unfinished">正在处理...</translation>
    </message>
    <message>
        <source>Can not save the workbook %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFindData</name>
    <message>
        <source>与会总人数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应到人数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已到人数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未到人数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应表决人数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已表决人数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未表决人数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>赞成人数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>弃权人数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>反对人数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>候选人1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>候选人2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>候选人3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>候选人4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>候选人5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished">200% {0?}</translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>++</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Attendance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due Attendance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signed-in Attendance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absent Attendance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due Voting Attendance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voted Attendance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Voted Attendance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affirmative Vote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abstention Vote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>candidate 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>candidate 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>candidate 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>candidate 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>candidate 5</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CHost</name>
    <message>
        <source>Kel Conference System </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  (Connected)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  (Disconnected,reconnecting...)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宋体</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMem_OneProject</name>
    <message>
        <source>processing...</source>
        <translation type="unfinished">正在处理...</translation>
    </message>
    <message>
        <source>Writing the members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing the unit permissions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing the unit texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing the sign-in results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing the vote results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template</source>
        <translation type="unfinished">模板</translation>
    </message>
</context>
<context>
    <name>CMemberMgr</name>
    <message>
        <source>Import Personal Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Image formats and file extension does not match the format can not be imported!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPosDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished">确定</translation>
    </message>
</context>
<context>
    <name>CPropertyList_General</name>
    <message>
        <source>temp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conference title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DynamicType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FillColor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextColor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene FillColor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border And Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Static Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Member</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download To Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Member Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CThread_SendMemberInfo</name>
    <message>
        <source>Set Name Display...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CToolBtnWndAligning</name>
    <message>
        <source>垂直顶对齐</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VTop Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>垂直居中对齐</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VCenter Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>垂直底对齐</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VBottom Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水平左对齐</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HLeft Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水平居中对齐</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HCenter Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水平右对齐</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HRight Alignment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CToolBtnWndArc</name>
    <message>
        <source>上弧度45度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Radian 45&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上弧度90度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Radian 90&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上弧度135度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Radian 135&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上弧度180度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Radian 180&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左弧度45度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Radian 45&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左弧度90度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Radian 90&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左弧度135度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Radian 135&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左弧度180度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Radian 180&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右弧度45度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Radian 45&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右弧度90度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Radian 90&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右弧度135度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Radian 135&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右弧度180度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Radian 180&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下弧度45度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Radian 45&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下弧度90度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Radian 90&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下弧度135度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Radian 135&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下弧度180度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Radian 180&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CToolBtnWndKB</name>
    <message>
        <source>投影机控制工具</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projector Control Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>摄像机控制工具</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera recorder Control Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVD控制工具</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVD Control Tools</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CToolBtnWndSeat</name>
    <message>
        <source>Microphone Control Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electronical Meeting Tool</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CToolBtnWndSpacing</name>
    <message>
        <source>垂直间距增加</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VSpacing Increase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>垂直间距减少</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VSpacing Decrease</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>垂直间距相等</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VSpacing Equal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水平间距增加</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HSpacing Increase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水平间距减少</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HSpacing Decrease</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水平间距相等</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HSpacing Equal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>垂直分布间距</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VSpacing Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水平分布间距</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HSpacing Alignment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CToolCustomBtnWnd</name>
    <message>
        <source>圆形图案工具</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>矩形图案工具</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>柱状图案工具</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column Graph Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>饼型图案工具</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pie Graph Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>静态图片工具</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Static Picture Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>静态文本工具</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Static Text Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>动态文本工具</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamic Text Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF方案工具</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>圆形按钮工具</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round Button Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>矩形按钮工具</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle Button Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图片按钮工具</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Button Tool</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CToolSelect</name>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTree_Project</name>
    <message>
        <source>Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template</source>
        <translation type="unfinished">模板</translation>
    </message>
    <message>
        <source>Up move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished">警告</translation>
    </message>
    <message>
        <source>Users will not be able to restore deleted pages, please be sure to delete?
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">取消</translation>
    </message>
</context>
<context>
    <name>CTree_ProjectReName</name>
    <message>
        <source>OK</source>
        <translation type="unfinished">确定</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appear duplicate name or illegal character,please check again!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTwtPersonInfo</name>
    <message>
        <source>Seat ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seat Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choice Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>./</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*.png *.jpg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Image formats and file extension does not match the format can not be imported!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVoteOpt</name>
    <message>
        <source>Agree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disagree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t record Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CZipFileMgr</name>
    <message>
        <source>%1 is a link; nothing is written through it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot move %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is too large for a project package (2 GB or more).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name %1 is too long for a project package.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 changed while it was being packed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the package: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The package %1 ends inside a record (%2); it is damaged or incomplete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The package %1 holds a name of %2 bytes; it is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>size of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The package %1 records %2 bytes for %3, more than a package can carry; it is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>data of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The package %1 could not be opened; the project was left as it was.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A package cannot be opened from inside the folder %1 that it replaces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create a working folder in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The package %1 was opened; %n entries skipped, their names would have led outside the folder.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The previous files that could not be put back are in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The package %1 could not be written; the previous package was kept.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File is exist，is recover it？
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes(Y)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No(N)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The package %1 could not be written.

%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HostDialogs</name>
    <message>
        <source>OK</source>
        <translation type="unfinished">确定</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>KEL </source>
        <translation>KEL </translation>
    </message>
    <message>
        <source> Connecting...</source>
        <translation> 正在连接...</translation>
    </message>
    <message>
        <source>&amp;Scene Layout</source>
        <translation>会场布局(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Meeting edit</source>
        <translation>会议编辑(&amp;M)</translation>
    </message>
    <message>
        <source>M&amp;eeting control</source>
        <translation>会议控制(&amp;E)</translation>
    </message>
    <message>
        <source>Network(&amp;C)</source>
        <translation>网络(&amp;C)</translation>
    </message>
    <message>
        <source>Parameters(&amp;L)</source>
        <translation>参数(&amp;L)</translation>
    </message>
    <message>
        <source>Advance(&amp;A)</source>
        <translation>高级(&amp;A)</translation>
    </message>
    <message>
        <source>Character Download(&amp;F)</source>
        <translation>字库下载(&amp;F)</translation>
    </message>
    <message>
        <source>Maxtrix Download(&amp;E)</source>
        <translation>点阵下载(&amp;E)</translation>
    </message>
    <message>
        <source>Display Name(&amp;D)</source>
        <translation>显示姓名(&amp;D)</translation>
    </message>
    <message>
        <source>Apply Tea</source>
        <translation>茶水服务</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>显示程序的关于对话框</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>change the application&apos;s language</source>
        <translation>更改程序的界面语言</translation>
    </message>
    <message>
        <source>Help(U)</source>
        <translation>帮助(U)</translation>
    </message>
    <message>
        <source>Show the file with help</source>
        <translation>打开帮助文件</translation>
    </message>
    <message>
        <source>New(&amp;N)</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>Open(&amp;O)</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>Save(&amp;S)</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save As(&amp;A)</source>
        <translation>另存为(&amp;A)</translation>
    </message>
    <message>
        <source>Exit(&amp;X)</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Sign Print(&amp;Q)</source>
        <translation>签到打印(&amp;Q)</translation>
    </message>
    <message>
        <source>Vote Print(&amp;P)</source>
        <translation>表决打印(&amp;P)</translation>
    </message>
    <message>
        <source>Setting Card</source>
        <translation>设置桌牌</translation>
    </message>
    <message>
        <source>Save Card</source>
        <translation>保存桌牌</translation>
    </message>
    <message>
        <source>Left Movement</source>
        <translation>左移</translation>
    </message>
    <message>
        <source>Right Movement</source>
        <translation>右移</translation>
    </message>
    <message>
        <source>Flicker Movement</source>
        <translation>闪烁</translation>
    </message>
    <message>
        <source>Import Excel</source>
        <translation>导入 Excel</translation>
    </message>
    <message>
        <source>Export Excel</source>
        <translation>导出 Excel</translation>
    </message>
    <message>
        <source>File[&amp;F]</source>
        <translation>文件[&amp;F]</translation>
    </message>
    <message>
        <source>Host[&amp;E]</source>
        <translation>主机[&amp;E]</translation>
    </message>
    <message>
        <source>Tool[&amp;T]</source>
        <translation>工具[&amp;T]</translation>
    </message>
    <message>
        <source>Modal Switch[&amp;U]</source>
        <translation>模式切换[&amp;U]</translation>
    </message>
    <message>
        <source>View[&amp;G]</source>
        <translation>视图[&amp;G]</translation>
    </message>
    <message>
        <source>Help[&amp;H]</source>
        <translation>帮助[&amp;H]</translation>
    </message>
    <message>
        <source>Display Scale</source>
        <translation>显示比例</translation>
    </message>
    <message>
        <source>50%</source>
        <translation>50%</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>150%</source>
        <translation>150%</translation>
    </message>
    <message>
        <source>200%</source>
        <translation>200%</translation>
    </message>
    <message>
        <source>Search Bar</source>
        <translation>搜索栏</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>新建文件</translation>
    </message>
    <message>
        <source>Open Document</source>
        <translation>打开文档</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Browse Attendance</source>
        <translation>浏览与会人员</translation>
    </message>
    <message>
        <source>Open Shadow</source>
        <translation>打开投影</translation>
    </message>
    <message>
        <source>Close Shadow</source>
        <translation>关闭投影</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Same Width</source>
        <translation>等宽</translation>
    </message>
    <message>
        <source>Same Height</source>
        <translation>等高</translation>
    </message>
    <message>
        <source>Mouse Cursor</source>
        <translation>鼠标指针</translation>
    </message>
    <message>
        <source>Assign ID</source>
        <translation>分配 ID</translation>
    </message>
    <message>
        <source>Seat Set</source>
        <translation>座位设置</translation>
    </message>
    <message>
        <source>Control Tool</source>
        <translation>控制工具</translation>
    </message>
    <message>
        <source>Decorate Tool</source>
        <translation>装饰工具</translation>
    </message>
    <message>
        <source>Align Tool</source>
        <translation>对齐工具</translation>
    </message>
    <message>
        <source>Spacing Tool</source>
        <translation>间距工具</translation>
    </message>
    <message>
        <source>Radian Tool</source>
        <translation>弧度工具</translation>
    </message>
    <message>
        <source>Screen Movement</source>
        <translation>移动画面</translation>
    </message>
    <message>
        <source>LED Meeting</source>
        <translation>LED 会议</translation>
    </message>
    <message>
        <source>Start Sign-in</source>
        <translation>开始签到</translation>
    </message>
    <message>
        <source>Start Vote</source>
        <translation>开始表决</translation>
    </message>
    <message>
        <source>Start Elect</source>
        <translation>开始选举</translation>
    </message>
    <message>
        <source>Start Rate</source>
        <translation>开始评议</translation>
    </message>
    <message>
        <source>Screen Enlarge</source>
        <translation>放大画面</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Scene list</source>
        <translation>场景列表</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Prompt Dialog</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Are you want to load new template?</source>
        <translation>是否载入新的模板？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>模板</translation>
    </message>
    <message>
        <source>processing...</source>
        <translation>正在处理...</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>It will replace the old Meeting, Do you want to replace it?
</source>
        <translation>这将替换原有的会议，是否替换？
</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Hide Person Name</source>
        <translation>隐藏人员姓名</translation>
    </message>
    <message>
        <source>Display Person Name</source>
        <translation>显示人员姓名</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>The user&apos;s manual %1 was not found.</source>
        <translation>找不到用户手册 %1。</translation>
    </message>
    <message>
        <source>No program could open the user&apos;s manual %1.</source>
        <translation>没有程序能打开用户手册 %1。</translation>
    </message>
    <message>
        <source>Kel </source>
        <translation>Kel </translation>
    </message>
    <message>
        <source> connecting...</source>
        <translation> 正在连接...</translation>
    </message>
    <message>
        <source>Tools[&amp;T]</source>
        <translation>工具[&amp;T]</translation>
    </message>
    <message>
        <source>Model Switch[&amp;U]</source>
        <translation>模式切换[&amp;U]</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Change Language</source>
        <translation>切换语言</translation>
    </message>
    <message>
        <source>Exit(&amp;E)</source>
        <translation>退出(&amp;E)</translation>
    </message>
    <message>
        <source>Scene List</source>
        <translation>场景列表</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign-in Information Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> per</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrival: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non-arrival: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign-in Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non-Arrival</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Vote: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voted: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un-Vote: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Election</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Elect: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elected: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un-Elect: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Rate: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rated: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un-Rate: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> tickets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Voted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宋体</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtColorPropertyManager</name>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtSettingsEditWidget</name>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtTreePropertyBrowser</name>
    <message>
        <source>属性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnreadableDatabase</name>
    <message>
        <source>the file is damaged: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the table %1 is missing and cannot be made (a %2 has its name)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unreadable project file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 cannot be read as a project database (%2), and it could not be moved to %3. Close the program and move it away by hand before saving, or it will be replaced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 cannot be read as a project database (%2).

It was moved to %3 and a new, empty database was made in its place; nothing was deleted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Workbook</name>
    <message>
        <source>The workbook is damaged: its sector chains are broken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not a workbook.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The workbook holds no sheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file exists and is not a workbook; it was left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sheet is larger than a 97-2003 workbook holds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be replaced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The workbook is too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The workbook cannot be opened: it is damaged or not a workbook.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A sheet of the workbook cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The workbook lacks its part %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The workbook&apos;s part %1 cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The workbook&apos;s part %1 is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The workbook&apos;s part %1 is too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The workbook&apos;s part %1 is not well-formed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The workbook holds too many texts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sheet %1 names a row outside the sheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sheet %1 names a cell outside the sheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sheet %1 names a text the workbook does not hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The workbook cannot be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The workbook cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sheet name &quot;%1&quot; cannot be used in a workbook.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
