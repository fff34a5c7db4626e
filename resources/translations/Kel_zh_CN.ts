<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>CActionHistory</name>
    <message>
        <source>Undone on page &quot;%1&quot;: %2</source>
        <translation>已在页面“%1”撤销：%2</translation>
    </message>
    <message>
        <source>Redone on page &quot;%1&quot;: %2</source>
        <translation>已在页面“%1”重做：%2</translation>
    </message>
</context>
<context>
    <name>CAction_AddMemberPhoto</name>
    <message numerus="yes">
        <source>photo import of %n member(s)</source>
        <translation>
            <numerusform>导入 %n 位人员的照片</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is out of the list; the photo file stays in the photo folder</source>
        <translation>%1 已移出列表；照片文件仍留在照片文件夹中</translation>
    </message>
    <message>
        <source>%1 are out of the list; their photo files stay in the photo folder</source>
        <translation>%1 已移出列表；他们的照片文件仍留在照片文件夹中</translation>
    </message>
    <message>
        <source>%1 is back at the end of the list</source>
        <translation>%1 已回到列表末尾</translation>
    </message>
    <message>
        <source>%1 are back at the end of the list</source>
        <translation>%1 已回到列表末尾</translation>
    </message>
</context>
<context>
    <name>CAction_DeleteMerPho</name>
    <message numerus="yes">
        <source>deletion of %n member(s)</source>
        <translation>
            <numerusform>删除 %n 位人员</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is back at the end of the list</source>
        <translation>%1 已回到列表末尾</translation>
    </message>
    <message>
        <source>%1 are back at the end of the list, on their seats</source>
        <translation>%1 已回到列表末尾，并回到各自的座位</translation>
    </message>
    <message>
        <source>%1 is out of the list again</source>
        <translation>%1 再次移出列表</translation>
    </message>
    <message>
        <source>%1 are out of the list again</source>
        <translation>%1 再次移出列表</translation>
    </message>
</context>
<context>
    <name>CAction_EditVDF</name>
    <message numerus="yes">
        <source>name-card texts of %n seat(s) without a member</source>
        <translation>
            <numerusform>%n 个无人员座位的桌牌文字</numerusform>
        </translation>
    </message>
    <message>
        <source>as before the edit</source>
        <translation>恢复为编辑前</translation>
    </message>
    <message>
        <source>as edited</source>
        <translation>恢复为编辑后</translation>
    </message>
</context>
<context>
    <name>CAction_ImportMembers</name>
    <message numerus="yes">
        <source>The member list holds %n member(s).</source>
        <translation>
            <numerusform>成员列表现有 %n 名成员。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo file(s) put back into the photo folder.</source>
        <translation>
            <numerusform>已将 %n 个照片文件放回照片文件夹。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo file(s) could not be put back: a file of that name is in the photo folder.</source>
        <translation>
            <numerusform>有 %n 个照片文件未能放回：照片文件夹中已有同名文件。</numerusform>
        </translation>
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
        <source>Moving the photo files</source>
        <translation>正在移动照片文件</translation>
    </message>
    <message>
        <source>Changing the member list</source>
        <translation>正在更改成员列表</translation>
    </message>
    <message numerus="yes">
        <source>%n seat(s) have the members they had before the import.</source>
        <translation>
            <numerusform>%n 个座位恢复了导入前的人员。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seat(s) have the members the import seated.</source>
        <translation>
            <numerusform>%n 个座位恢复了导入所安排的人员。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CAction_LinkMember</name>
    <message>
        <source>%1 is on seat %2</source>
        <translation>%1 在座位 %2</translation>
    </message>
    <message>
        <source>seat %1 is free</source>
        <translation>座位 %1 空闲</translation>
    </message>
    <message>
        <source>seat binding</source>
        <translation>座位绑定</translation>
    </message>
</context>
<context>
    <name>CAction_MemberInfo</name>
    <message numerus="yes">
        <source>edit of %n member(s)</source>
        <translation>
            <numerusform>编辑 %n 位人员</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has the position &quot;%2&quot; again, as before the edit</source>
        <translation>%1 的职务恢复为“%2”，与编辑前相同</translation>
    </message>
    <message>
        <source>%1 has the position &quot;%2&quot; again, as edited</source>
        <translation>%1 的职务恢复为“%2”，与编辑后相同</translation>
    </message>
    <message>
        <source>their names and positions are as before the edit</source>
        <translation>他们的姓名和职务恢复为编辑前</translation>
    </message>
    <message>
        <source>their names and positions are as edited</source>
        <translation>他们的姓名和职务恢复为编辑后</translation>
    </message>
</context>
<context>
    <name>CArrangeEtextDialog</name>
    <message>
        <source>Conference Information Display System Settigs</source>
        <translation>会议信息显示系统设置</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>斜体(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>粗体(&amp;B)</translation>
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
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Preview Area</source>
        <translation>预览区</translation>
    </message>
    <message>
        <source>Edit Area</source>
        <translation>编辑区</translation>
    </message>
    <message>
        <source>Control Area</source>
        <translation>控制区</translation>
    </message>
    <message>
        <source>The text is empty: the plate will show nothing. Upload blank cabinets anyway?</source>
        <translation>文本为空：桌牌将不显示任何内容。仍要上传空白屏吗？</translation>
    </message>
</context>
<context>
    <name>CArrangeItem</name>
    <message>
        <source>You should import people&apos;s information when you chose sign-vote!</source>
        <translation>选择签到表决时，应先导入人员信息！</translation>
    </message>
    <message>
        <source>You should import people&apos;s information when you chose sign-rate!</source>
        <translation>选择签到评议时，应先导入人员信息！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>DynamicText</source>
        <translation>动态文本</translation>
    </message>
    <message>
        <source>StaticText</source>
        <translation>静态文本</translation>
    </message>
    <message>
        <source>Set ID</source>
        <translation>设置ID</translation>
    </message>
    <message>
        <source>Bound Seat and Person</source>
        <translation>绑定座位与人员</translation>
    </message>
</context>
<context>
    <name>CArrangeResizeDilog</name>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>CArrangeScene</name>
    <message>
        <source>Import Members</source>
        <translation>导入图片</translation>
    </message>
    <message>
        <source>All Supported Files (*.bmp *.jpg *.png *.gif *.svg);;</source>
        <translation>所有支持的文件 (*.bmp *.jpg *.png *.gif *.svg);;</translation>
    </message>
    <message>
        <source>BMP Files (*.bmp);;SVG Files (*.svg);;PNG Files (*.png);;JPG Files (*.jpg);;GIF Files (*.gif)</source>
        <translation>BMP 文件 (*.bmp);;SVG 文件 (*.svg);;PNG 文件 (*.png);;JPG 文件 (*.jpg);;GIF 文件 (*.gif)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be copied into &quot;%2&quot;; nothing was changed.</source>
        <translation>无法将图片“%1”复制到“%2”，未做任何更改。</translation>
    </message>
    <message>
        <source>open pdf file</source>
        <translation>打开PDF文件</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>processing...</source>
        <translation>正在处理…</translation>
    </message>
    <message>
        <source>The PDF document &quot;%1&quot; could not be converted.</source>
        <translation>无法转换PDF文档“%1”。</translation>
    </message>
    <message>
        <source>The PDF converter &quot;%1&quot; could not be started.</source>
        <translation>无法启动PDF转换程序“%1”。</translation>
    </message>
    <message>
        <source>Some pages could not be copied:
%1</source>
        <translation>部分页面无法复制：
%1</translation>
    </message>
</context>
<context>
    <name>CArrangeTabBar</name>
    <message>
        <source>Import Scene</source>
        <translation>导入场景</translation>
    </message>
    <message>
        <source>Open Config</source>
        <translation>打开配置</translation>
    </message>
    <message>
        <source>Config Files (*.*)</source>
        <translation>配置文件 (*.*)</translation>
    </message>
</context>
<context>
    <name>CChartSettingDialog</name>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Dynamic Text Type</source>
        <translation>动态文本类型</translation>
    </message>
    <message>
        <source>Insert Row</source>
        <translation>插入行</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>删除行</translation>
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
    <name>CColorDialog</name>
    <message>
        <source>Color Setting</source>
        <translation>颜色设置</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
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
        <source>Transparency</source>
        <translation>透明度</translation>
    </message>
</context>
<context>
    <name>CDatabaseProject</name>
    <message>
        <source>Opening the file</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Starting the transaction</source>
        <translation>开始事务</translation>
    </message>
    <message>
        <source>Writing the page &quot;%1&quot;</source>
        <translation>写入页面“%1”</translation>
    </message>
    <message>
        <source>Writing item %1 of the page &quot;%2&quot;</source>
        <translation>写入页面“%2”的项目 %1</translation>
    </message>
    <message>
        <source>Storing the changes</source>
        <translation>保存更改</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>保存失败</translation>
    </message>
    <message>
        <source>The file %1 could not be written; it keeps its previous content.

%2</source>
        <translation>无法写入文件 %1，文件保留原有内容。

%2</translation>
    </message>
    <message>
        <source>The file %1 could not be written completely; it may hold part of this save.

%2</source>
        <translation>文件 %1 未能完整写入；其中可能含有本次保存的一部分。

%2</translation>
    </message>
    <message numerus="yes">
        <source>(%n more failure(s))</source>
        <translation>
            <numerusform>（另有 %n 处失败）</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CDisposeTeaTabWidget</name>
    <message>
        <source>Seat ID</source>
        <translation>座位号</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>申请</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Apply Tea</source>
        <translation>申请茶水</translation>
    </message>
    <message>
        <source>done</source>
        <translation>完成</translation>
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
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CDlgAddTab</name>
    <message>
        <source>2 Vote(Column)</source>
        <translation>2 表决(柱状图)</translation>
    </message>
    <message>
        <source>Vote Template 1</source>
        <translation>表决模板 1</translation>
    </message>
    <message>
        <source>Vote Template</source>
        <translation>表决模板</translation>
    </message>
    <message>
        <source>3 Vote(Pie)</source>
        <translation>3 表决(饼图)</translation>
    </message>
    <message>
        <source>4 Election(Pie)</source>
        <translation>4 选举(饼图)</translation>
    </message>
    <message>
        <source>Select Template 1</source>
        <translation>选举模板 1</translation>
    </message>
    <message>
        <source>Select Template</source>
        <translation>选举模板</translation>
    </message>
    <message>
        <source>5 Evaluation(Column)</source>
        <translation>5 评议(柱状图)</translation>
    </message>
    <message>
        <source>Rate Template 1</source>
        <translation>评议模板 1</translation>
    </message>
    <message>
        <source>Rate Template</source>
        <translation>评议模板</translation>
    </message>
    <message>
        <source>6 Voting statistics(Pie)</source>
        <translation>6 表决统计(饼图)</translation>
    </message>
    <message>
        <source>Vote Statistics Template 1</source>
        <translation>表决统计模板 1</translation>
    </message>
    <message>
        <source>Vote Statistics Template</source>
        <translation>表决统计模板</translation>
    </message>
    <message>
        <source>7 Sign-in(Column)</source>
        <translation>7 签到(柱状图)</translation>
    </message>
    <message>
        <source>Sign-in Template 1</source>
        <translation>签到模板 1</translation>
    </message>
    <message>
        <source>Sign-in Template</source>
        <translation>签到模板</translation>
    </message>
    <message>
        <source>8 Sign-in(Pie)</source>
        <translation>8 签到(饼图)</translation>
    </message>
    <message>
        <source>1 Blank Scene</source>
        <translation>1 空白场景</translation>
    </message>
    <message>
        <source>Blank Tempalte 1</source>
        <translation>空白模板 1</translation>
    </message>
    <message>
        <source>Blank Tempalte</source>
        <translation>空白模板</translation>
    </message>
    <message>
        <source>Scene Template</source>
        <translation>场景模板</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>空白</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
</context>
<context>
    <name>CDlgAlterMember</name>
    <message>
        <source>Edit Person Information</source>
        <translation>编辑人员信息</translation>
    </message>
    <message>
        <source>Card Person Information</source>
        <translation>卡片人员信息</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>姓名：</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>职务：</translation>
    </message>
    <message>
        <source>Seat Information:</source>
        <translation>座位信息：</translation>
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
        <source>Person Information</source>
        <translation>人员信息</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Name cann&apos;t empty</source>
        <translation>姓名不能为空</translation>
    </message>
    <message>
        <source>Member ID:</source>
        <translation>成员编号：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CDlgBindSeatPerson</name>
    <message>
        <source>Bind Seat Person</source>
        <translation>座位人员绑定</translation>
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
        <source>Bind Person</source>
        <translation>绑定人员</translation>
    </message>
    <message>
        <source>Prompt Dialog</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Bind seat success!</source>
        <translation>座位绑定成功！</translation>
    </message>
    <message>
        <source>Bind seat failed,please try again!</source>
        <translation>座位绑定失败，请重试！</translation>
    </message>
    <message>
        <source>Open Excel</source>
        <translation>打开 Excel</translation>
    </message>
    <message>
        <source>*.xls</source>
        <translation>*.xls</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>保存 Excel</translation>
    </message>
    <message>
        <source>The file form is not the &apos;.xls&apos;,export excel failed,please try again!</source>
        <translation>文件格式不是“.xls”，导出 Excel 失败，请重试！</translation>
    </message>
    <message>
        <source>Export success!</source>
        <translation>导出成功！</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) name a seat that is on no main seat page; nobody was bound for them.</source>
        <translation>
            <numerusform>有 %n 行的座位号不在任何主座位页上，未为其绑定人员。</numerusform>
        </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The workbook %1 holds %2, which this program cannot write back. It was left as it is; choose a new file for the seat table.</source>
        <translation>工作簿 %1 含有本程序无法写回的%2。该文件未被改动；请为座位表选择一个新文件。</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>Save the seat table to a new file</source>
        <translation>将座位表保存到新文件</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Seat table written to %1.</source>
        <translation>座位表已写入 %1。</translation>
    </message>
    <message>
        <source>Bind Person cancelled: the member list, the seats and the photo folder are as they were.</source>
        <translation>已取消绑定人员：成员列表、座位和照片文件夹均保持原样。</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) could not be written into the photo folder: %1. Their members have no photo.</source>
        <translation>
            <numerusform>有 %n 张图片未能写入照片文件夹：%1。对应成员没有照片。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The member list holds %n member(s).</source>
        <translation>
            <numerusform>成员列表现有 %n 名成员。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo file(s) written into the photo folder.</source>
        <translation>
            <numerusform>已将 %n 个照片文件写入照片文件夹。</numerusform>
        </translation>
    </message>
    <message>
        <source>The seat table was not written to %1: %2</source>
        <translation>座位表未写入 %1：%2</translation>
    </message>
    <message>
        <source>Export Excel cancelled: %1 was left as it is.</source>
        <translation>已取消导出 Excel：%1 保持原样。</translation>
    </message>
    <message>
        <source>Seat table written into the hidden sheet &quot;%1&quot; of %2.</source>
        <translation>座位表已写入 %2 的隐藏工作表“%1”。</translation>
    </message>
    <message>
        <source>The first sheet &quot;%1&quot; of %2 is hidden.</source>
        <translation>%2 的第一个工作表“%1”是隐藏的。</translation>
    </message>
    <message>
        <source>The seat table is written into the first sheet, over its cells from A1, and the sheet stays hidden. Write it there?</source>
        <translation>座位表将从 A1 起覆盖写入第一个工作表，该工作表仍保持隐藏。是否写入？</translation>
    </message>
    <message>
        <source>Write into the Hidden Sheet</source>
        <translation>写入隐藏工作表</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The table the sheet &quot;%1&quot; held was replaced; none of its rows or columns are left.</source>
        <translation>工作表“%1”原有的表格已被替换，其原有的行和列均未保留。</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>座位表</translation>
    </message>
</context>
<context>
    <name>CDlgBrowsePhoto</name>
    <message>
        <source>Browse Attendance</source>
        <translation>浏览与会人员</translation>
    </message>
    <message>
        <source>Write Card</source>
        <translation>写卡</translation>
    </message>
    <message>
        <source>Read Card</source>
        <translation>读卡</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Cann&apos;t find Writer</source>
        <translation>找不到写卡器</translation>
    </message>
    <message>
        <source>Writer connect error</source>
        <translation>写卡器连接错误</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Please insert card</source>
        <translation>请插入卡</translation>
    </message>
    <message>
        <source>Insert card error</source>
        <translation>插卡错误</translation>
    </message>
    <message>
        <source>Member ID does not fit on a card</source>
        <translation>与会人员编号超出卡片可存储的范围</translation>
    </message>
    <message>
        <source>Write card failed</source>
        <translation>写卡失败</translation>
    </message>
    <message>
        <source>This is a Empty Card</source>
        <translation>这是一张空卡</translation>
    </message>
    <message>
        <source>Read card failed</source>
        <translation>读卡失败</translation>
    </message>
    <message>
        <source>Card written for %1 (member ID %2).</source>
        <translation>已为 %1 写卡（代表编号 %2）。</translation>
    </message>
</context>
<context>
    <name>CDlgButtonFont</name>
    <message>
        <source>Set Font</source>
        <translation>设置字体</translation>
    </message>
</context>
<context>
    <name>CDlgButtonText</name>
    <message>
        <source>Button Text</source>
        <translation>按钮文本</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>CDlgButtonTextColor</name>
    <message>
        <source>Button Text Color</source>
        <translation>按钮文字颜色</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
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
        <source>Transparency</source>
        <translation>透明度</translation>
    </message>
</context>
<context>
    <name>CDlgColumnSetting</name>
    <message>
        <source>Column Setting</source>
        <translation>柱状图设置</translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation>最大值：</translation>
    </message>
</context>
<context>
    <name>CDlgCommandMacro</name>
    <message>
        <source>Commandline Setting</source>
        <translation>命令行设置</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>Insert Row</source>
        <translation>插入行</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>删除行</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>测试</translation>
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
    <name>CDlgDisposeTea</name>
    <message>
        <source>Apply Tea</source>
        <translation>茶水申请</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CDlgDynamicText</name>
    <message>
        <source>Dynamic Text Type</source>
        <translation>动态文本类型</translation>
    </message>
    <message>
        <source>Label:</source>
        <translation>标签：</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>CDlgEditVfd</name>
    <message>
        <source>Edit Card Display</source>
        <translation>编辑桌牌显示</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>姓名：</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>职务：</translation>
    </message>
    <message>
        <source>Seat Info:</source>
        <translation>座位信息：</translation>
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
    <name>CDlgEtextIP</name>
    <message>
        <source>Network Settings</source>
        <translation>网络设置</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Alter</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Cabinet Amount</source>
        <translation>箱体数量</translation>
    </message>
    <message>
        <source>Edit MAC address</source>
        <translation>修改MAC地址</translation>
    </message>
</context>
<context>
    <name>CDlgExcelIn</name>
    <message>
        <source>Import Excel</source>
        <translation>导入 Excel</translation>
    </message>
    <message>
        <source>Select Sheet</source>
        <translation>选择工作表</translation>
    </message>
    <message>
        <source>Picture Folder</source>
        <translation>照片文件夹</translation>
    </message>
    <message>
        <source>Man-made</source>
        <translation>手动选择</translation>
    </message>
    <message>
        <source>Name：</source>
        <translation>姓名：</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Position：</source>
        <translation>职务：</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>职务</translation>
    </message>
    <message>
        <source>Seat Number：</source>
        <translation>座位号：</translation>
    </message>
    <message>
        <source>Seat Number</source>
        <translation>座位号</translation>
    </message>
    <message>
        <source>Picture Name：</source>
        <translation>照片名称：</translation>
    </message>
    <message>
        <source>Picture Name</source>
        <translation>照片名称</translation>
    </message>
    <message>
        <source>Add Import</source>
        <translation>追加导入</translation>
    </message>
    <message>
        <source>Recover Import</source>
        <translation>覆盖导入</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Select xls File</source>
        <translation>选择 xls 文件</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Cann&apos;t open file</source>
        <translation>无法打开文件</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>No workbook is open.</source>
        <translation>没有打开的工作簿。</translation>
    </message>
    <message>
        <source>The workbook has no sheet &quot;%1&quot;.</source>
        <translation>工作簿中没有工作表“%1”。</translation>
    </message>
    <message>
        <source>The sheet &quot;%1&quot; has no cell &quot;%2&quot;.</source>
        <translation>工作表“%1”中没有单元格“%2”。</translation>
    </message>
    <message>
        <source>They replaced the member list.</source>
        <translation>它们取代了原有的成员列表。</translation>
    </message>
    <message>
        <source>They were added to the member list.</source>
        <translation>它们已添加到成员列表。</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) skipped: the name is a formula without a saved value.</source>
        <translation>
            <numerusform>跳过 %n 行：姓名是没有保存值的公式。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) skipped: the name cell is part of a merged cell.</source>
        <translation>
            <numerusform>跳过 %n 行：姓名单元格属于合并单元格。</numerusform>
        </translation>
    </message>
    <message>
        <source>The import stopped at row %1, whose name is empty; rows %1 to %2 were not read.</source>
        <translation>导入在第 %1 行停止，该行姓名为空；第 %1 至 %2 行未读取。</translation>
    </message>
    <message>
        <source>Rows %1 to %2 were read, to the end of the sheet.</source>
        <translation>已读取第 %1 至 %2 行，直到工作表末尾。</translation>
    </message>
    <message>
        <source>The sheet has no row under the name header.</source>
        <translation>工作表中姓名表头下没有数据行。</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) named in the sheet are not pictures in the picture folder; those members have the default picture.</source>
        <translation>
            <numerusform>表中列出的 %n 个图片不是图片文件夹中的图片；这些成员使用默认图片。</numerusform>
        </translation>
    </message>
    <message>
        <source>Excel Files (*.xls *.xlsx)</source>
        <translation>Excel 文件 (*.xls *.xlsx)</translation>
    </message>
    <message>
        <source>Replace the member list with the members read from the sheet?</source>
        <translation>用从工作表读到的成员替换成员列表吗？</translation>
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
        <source>Update: those members take the position, seat number and picture their rows give, and keep their IDs.
Skip: only the other rows are added.
Add Anyway: they are added once more, as new members.</source>
        <translation>更新：这些成员采用其所在行给出的职务、座位号和照片，并保留其编号。
跳过：只添加其余各行。
仍然添加：将它们作为新成员再添加一次。</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Add Anyway</source>
        <translation>仍然添加</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message numerus="yes">
        <source>%n member(s) already in the list were updated from their rows.</source>
        <translation>
            <numerusform>已按所在行更新列表中已有的 %n 名成员。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) name members already in the list and were skipped.</source>
        <translation>
            <numerusform>有 %n 行的姓名已在列表中，已跳过。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the imported members have the name of a member already in the list.</source>
        <translation>
            <numerusform>导入的成员中有 %n 名与列表中已有成员同名。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n updated member(s) kept their photo: the picture their row names could not be copied.</source>
        <translation>
            <numerusform>有 %n 名被更新的成员保留原照片：其所在行指定的图片无法复制。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cancelled: the member list, the seats and the photo folder are as they were.</source>
        <translation>已取消%1：成员列表、座位和照片文件夹均保持原样。</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) could not be written into the photo folder: %1. New members among them have the default picture.</source>
        <translation>
            <numerusform>有 %n 张图片未能写入照片文件夹：%1。其中的新成员使用默认图片。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo file(s) written into the photo folder.</source>
        <translation>
            <numerusform>已将 %n 个照片文件写入照片文件夹。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (hidden)</source>
        <translation>%1（隐藏）</translation>
    </message>
    <message>
        <source>the hidden sheet &quot;%1&quot;</source>
        <translation>隐藏工作表“%1”</translation>
    </message>
    <message>
        <source>the sheet &quot;%1&quot;</source>
        <translation>工作表“%1”</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>正在读取%1</translation>
    </message>
    <message>
        <source>No member was read from %1, so the member list was left as it is.</source>
        <translation>未从%1中读到任何成员，成员列表保持不变。</translation>
    </message>
    <message>
        <source>The rows were read from %1.</source>
        <translation>这些行读自%1。</translation>
    </message>
    <message numerus="yes">
        <source>%n member(s) imported from %1.</source>
        <translation>
            <numerusform>已从%1导入 %n 名与会人员。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them have a seat number that is on no page, so no page shows them.</source>
        <translation>
            <numerusform>其中 %n 名的座位号不在任何页面上，因此没有页面显示他们。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %n member(s) of the list go, with their seats and photos, </source>
        <translation>
            <numerusform>列表中的 %n 名成员（连同其座位和照片）将被移除，</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and the %n member(s) read from %1 take their place.</source>
        <translation>
            <numerusform>由从%1读到的 %n 名成员取代。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 row(s) read name members already in the list.</source>
        <translation>
            <numerusform>读到的 %1 行中有 %n 行的姓名已在成员列表中。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seat(s) that the rows of %1 name are held by members of the list.</source>
        <translation>
            <numerusform>%1 中各行所指定的 %n 个座位已被列表中的人员占用。</numerusform>
        </translation>
    </message>
    <message>
        <source>Take the Seats: the imported members sit there and the members who held them have no seat; Undo gives the seats back.
Keep Their Seats: the members keep them, and the rows that name them are imported without a seat.</source>
        <translation>占用座位：导入的人员就坐这些座位，原来占用的人员将没有座位；撤销可还原座位。
保留座位：原来的人员保留座位，指定这些座位的行导入时不分配座位。</translation>
    </message>
    <message>
        <source>Take the Seats</source>
        <translation>占用座位</translation>
    </message>
    <message>
        <source>Keep Their Seats</source>
        <translation>保留座位</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) name a seat that a member of the list holds and keeps: those members were imported without it.</source>
        <translation>
            <numerusform>%n 行指定的座位由列表中的人员占用并保留：这些人员导入时没有分配座位。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CDlgExcelOut</name>
    <message>
        <source>Export Excel</source>
        <translation>导出 Excel</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Name：</source>
        <translation>姓名：</translation>
    </message>
    <message>
        <source>Position：</source>
        <translation>职务：</translation>
    </message>
    <message>
        <source>Seat Number：</source>
        <translation>座位号：</translation>
    </message>
    <message>
        <source>Picture Name：</source>
        <translation>照片名称：</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>职务</translation>
    </message>
    <message>
        <source>Seat Number</source>
        <translation>座位号</translation>
    </message>
    <message>
        <source>Picture Name</source>
        <translation>照片名称</translation>
    </message>
    <message>
        <source>Attendent Person</source>
        <translation>与会人员</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Can not save the workbook %1: %2</source>
        <translation>无法保存工作簿 %1：%2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Excel File(*.xlsx)</source>
        <translation>Excel 文件(*.xlsx)</translation>
    </message>
    <message>
        <source>Members exported to %1.</source>
        <translation>代表已导出到 %1。</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>与会人员</translation>
    </message>
    <message>
        <source>Writing %1</source>
        <translation>正在写入 %1</translation>
    </message>
</context>
<context>
    <name>CDlgHostDataLoad</name>
    <message>
        <source>Host Data Download</source>
        <translation>主机数据下载</translation>
    </message>
    <message>
        <source>Date Type：</source>
        <translation>数据类型：</translation>
    </message>
    <message>
        <source>Project Update</source>
        <translation>工程更新</translation>
    </message>
    <message>
        <source>Card Update</source>
        <translation>卡片更新</translation>
    </message>
    <message>
        <source>User Data Update</source>
        <translation>用户数据更新</translation>
    </message>
    <message>
        <source>PDF1 Update</source>
        <translation>PDF1更新</translation>
    </message>
    <message>
        <source>PDF2 Update</source>
        <translation>PDF2更新</translation>
    </message>
    <message>
        <source>PDF3 Update</source>
        <translation>PDF3更新</translation>
    </message>
    <message>
        <source>PDF4 Update</source>
        <translation>PDF4更新</translation>
    </message>
    <message>
        <source>Update All</source>
        <translation>全部更新</translation>
    </message>
    <message>
        <source>Appoint IP Update</source>
        <translation>指定IP更新</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>导入文件</translation>
    </message>
    <message>
        <source>File Length</source>
        <translation>文件长度</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>下载更新</translation>
    </message>
    <message>
        <source>Cancel Update</source>
        <translation>取消更新</translation>
    </message>
    <message>
        <source>Download Type</source>
        <translation>下载类型</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>File Length :    </source>
        <translation>文件长度：    </translation>
    </message>
    <message>
        <source>  (Byte)</source>
        <translation>  （字节）</translation>
    </message>
    <message>
        <source>there is no page</source>
        <translation>没有页面</translation>
    </message>
    <message>
        <source>Dowload Fail</source>
        <translation>下载失败</translation>
    </message>
    <message>
        <source>Download.db could not be built: %1</source>
        <translation>无法生成 Download.db：%1</translation>
    </message>
    <message>
        <source>Pls select download file !</source>
        <translation>请选择要下载的文件！</translation>
    </message>
    <message>
        <source>Opne File </source>
        <translation>打开文件 </translation>
    </message>
    <message>
        <source>Opne file fail,please reload file!</source>
        <translation>打开文件失败，请重新加载文件！</translation>
    </message>
    <message>
        <source>Upadta data fail,Pls check file or Internet connection!</source>
        <translation>数据更新失败，请检查文件或网络连接！</translation>
    </message>
    <message>
        <source>Dowload Over</source>
        <translation>下载完成</translation>
    </message>
    <message>
        <source>Upadta succeed!</source>
        <translation>更新成功！</translation>
    </message>
    <message>
        <source>Conference Data Download</source>
        <translation>会议数据下载</translation>
    </message>
    <message>
        <source>The host is not connected; nothing was sent.</source>
        <translation>主机未连接，未发送任何数据。</translation>
    </message>
    <message>
        <source>The host did not enter the download mode within %1 s.</source>
        <translation>主机在 %1 秒内没有进入下载模式。</translation>
    </message>
    <message>
        <source>The host did not get ready for the file within %1 s.</source>
        <translation>主机在 %1 秒内没有准备好接收文件。</translation>
    </message>
    <message>
        <source>The host did not acknowledge the header within %1 s.</source>
        <translation>主机在 %1 秒内没有确认文件头。</translation>
    </message>
    <message>
        <source>The file could not be read to its end.</source>
        <translation>无法读完该文件。</translation>
    </message>
    <message>
        <source>The host did not acknowledge packet %1 within %2 s.</source>
        <translation>主机在 %2 秒内没有确认第 %1 包。</translation>
    </message>
    <message>
        <source>The host did not report the file complete within %1 s.</source>
        <translation>主机在 %1 秒内没有报告文件接收完毕。</translation>
    </message>
    <message>
        <source>The link to the host was lost.</source>
        <translation>与主机的连接已断开。</translation>
    </message>
    <message>
        <source>Nothing of %1 was sent.</source>
        <translation>%1 尚未发送任何数据。</translation>
    </message>
    <message>
        <source>%1: %2 of %3 bytes sent, in %4 packets after the header.</source>
        <translation>%1：已发送 %2 / %3 字节，文件头之后共 %4 包。</translation>
    </message>
    <message>
        <source>The host did not acknowledge chunk %1 within %2 s.</source>
        <translation>主机在 %2 秒内没有确认第 %1 块。</translation>
    </message>
    <message>
        <source>Name picture</source>
        <translation>姓名点阵</translation>
    </message>
    <message>
        <source>Position picture</source>
        <translation>职务点阵</translation>
    </message>
    <message>
        <source>Message picture</source>
        <translation>短消息点阵</translation>
    </message>
    <message>
        <source>%1 for unit %2 not sent: %3 %4 of %5 chunks went out.</source>
        <translation>%1未能发送到单元 %2：%3 已发出 %4 / %5 块。</translation>
    </message>
    <message>
        <source>%1 for unit %2 not sent: %3</source>
        <translation>%1未能发送到单元 %2：%3</translation>
    </message>
    <message>
        <source>KEL Project(*.exd)</source>
        <translation>KEL 工程(*.exd)</translation>
    </message>
    <message>
        <source>KEL  Motion(*.pdf)</source>
        <translation>KEL 议案(*.pdf)</translation>
    </message>
</context>
<context>
    <name>CDlgHostDetSetting</name>
    <message>
        <source>CCU Advanced Settings</source>
        <translation>主机高级设置</translation>
    </message>
    <message>
        <source>Start Chairman Unit Sign-in Function</source>
        <translation>启用主席机签到功能</translation>
    </message>
    <message>
        <source>Start Chairman Unit Voting Function</source>
        <translation>启用主席机表决功能</translation>
    </message>
    <message>
        <source>Open Display Host Version</source>
        <translation>显示主机版本</translation>
    </message>
    <message>
        <source>Force Inserting Smart IC Card First</source>
        <translation>强制先插入IC卡</translation>
    </message>
    <message>
        <source>Loudspeaker ON/OFF</source>
        <translation>扬声器开/关</translation>
    </message>
    <message>
        <source>Force Inserting Smart IC Card for Downloading info</source>
        <translation>强制插入IC卡下载信息</translation>
    </message>
    <message>
        <source>Tea Service</source>
        <translation>茶水服务</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英文</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Input:</source>
        <translation>输入：</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>输出：</translation>
    </message>
    <message>
        <source>Low-Volume:</source>
        <translation>低音：</translation>
    </message>
    <message>
        <source>High-Volume:</source>
        <translation>高音：</translation>
    </message>
    <message>
        <source>Language Settings</source>
        <translation>语言设置</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CDlgHostSetting</name>
    <message>
        <source>Host Settings</source>
        <translation>主机设置</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>职务</translation>
    </message>
    <message>
        <source>Name/Position</source>
        <translation>姓名/职务</translation>
    </message>
    <message>
        <source>FIFO</source>
        <translation>先进先出</translation>
    </message>
    <message>
        <source>NORMAL</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>FREE</source>
        <translation>自由</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>申请</translation>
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
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>Force Sign-in First</source>
        <translation>先签到后表决</translation>
    </message>
    <message>
        <source>Effective at the first time</source>
        <translation>首次表决有效</translation>
    </message>
    <message>
        <source>Anonymous Voting</source>
        <translation>匿名表决</translation>
    </message>
    <message>
        <source>All Senator</source>
        <translation>全体代表</translation>
    </message>
    <message>
        <source>Sign-in Person Selection</source>
        <translation>签到人员</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>All Conference Person</source>
        <translation>全体与会人员</translation>
    </message>
    <message>
        <source>Name Display Unit Information</source>
        <translation>桌牌显示信息</translation>
    </message>
    <message>
        <source>Microphone Settings</source>
        <translation>话筒设置</translation>
    </message>
    <message>
        <source>Conference Mode:</source>
        <translation>会议模式：</translation>
    </message>
    <message>
        <source>Max Active Speakers:</source>
        <translation>最大发言人数：</translation>
    </message>
    <message>
        <source>Voting Settings</source>
        <translation>表决设置</translation>
    </message>
    <message>
        <source>Voting and Sign-in Amount Settings</source>
        <translation>表决和签到人数设置</translation>
    </message>
    <message>
        <source>Voting Person AmountType</source>
        <translation>表决人数类型</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CDlgInstallRect</name>
    <message>
        <source>Frame and Color</source>
        <translation>边框和颜色</translation>
    </message>
    <message>
        <source>Frame Thickness</source>
        <translation>边框粗细</translation>
    </message>
    <message>
        <source>Frame Type</source>
        <translation>边框类型</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>实线</translation>
    </message>
    <message>
        <source>Dotted Line</source>
        <translation>虚线</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>点线</translation>
    </message>
    <message>
        <source>Dot Dash Line</source>
        <translation>点划线</translation>
    </message>
    <message>
        <source>Dashed Line</source>
        <translation>双点划线</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Frame Color</source>
        <translation>边框颜色</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>透明度</translation>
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
    <name>CDlgJumpView</name>
    <message>
        <source>show page：</source>
        <translation>显示页面：</translation>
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
        <source>Error Tips</source>
        <translation>错误提示</translation>
    </message>
    <message>
        <source>Cann&apos;t find view object</source>
        <translation>找不到视图对象</translation>
    </message>
    <message>
        <source>Data show setting</source>
        <translation>数据显示设置</translation>
    </message>
</context>
<context>
    <name>CDlgKBCamera</name>
    <message>
        <source>Keyboard Settings</source>
        <translation>键盘设置</translation>
    </message>
    <message>
        <source>COM</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>COM1</source>
        <translation>COM1</translation>
    </message>
    <message>
        <source>COM2</source>
        <translation>COM2</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Far Focus</source>
        <translation>远焦</translation>
    </message>
    <message>
        <source>Near Focus</source>
        <translation>近焦</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Up-Stop</source>
        <translation>上停止</translation>
    </message>
    <message>
        <source>Down-Stop</source>
        <translation>下停止</translation>
    </message>
    <message>
        <source>Left-Stop</source>
        <translation>左停止</translation>
    </message>
    <message>
        <source>Right-Stop</source>
        <translation>右停止</translation>
    </message>
    <message>
        <source>Far-Stop</source>
        <translation>远焦停止</translation>
    </message>
    <message>
        <source>Near-Stop</source>
        <translation>近焦停止</translation>
    </message>
    <message>
        <source>+ Stop</source>
        <translation>+ 停止</translation>
    </message>
    <message>
        <source>- Stop</source>
        <translation>- 停止</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>测试</translation>
    </message>
    <message>
        <source>Pan-view</source>
        <translation>全景</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>停止</translation>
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
    <name>CDlgKBDvd</name>
    <message>
        <source>Keyboard Settings</source>
        <translation>键盘设置</translation>
    </message>
    <message>
        <source>COM1</source>
        <translation>COM1</translation>
    </message>
    <message>
        <source>COM2</source>
        <translation>COM2</translation>
    </message>
    <message>
        <source>COM Port Selection</source>
        <translation>串口选择</translation>
    </message>
    <message>
        <source>Power Supply</source>
        <translation>电源</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>开/关仓</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Next Song</source>
        <translation>下一曲</translation>
    </message>
    <message>
        <source>Former Song</source>
        <translation>上一曲</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>测试</translation>
    </message>
</context>
<context>
    <name>CDlgKBProjection</name>
    <message>
        <source>Keyboard Settings</source>
        <translation>键盘设置</translation>
    </message>
    <message>
        <source>COM1</source>
        <translation>COM1</translation>
    </message>
    <message>
        <source>COM2</source>
        <translation>COM2</translation>
    </message>
    <message>
        <source>COM</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上升</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下降</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>电源</translation>
    </message>
    <message>
        <source>AV</source>
        <translation>AV</translation>
    </message>
    <message>
        <source>VGA</source>
        <translation>VGA</translation>
    </message>
    <message>
        <source>DVI</source>
        <translation>DVI</translation>
    </message>
    <message>
        <source>HDMI</source>
        <translation>HDMI</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>测试</translation>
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
        <translation>座位人员绑定</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CDlgLoadScene</name>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>It will recover the old scene,isn&apos;t still import it？</source>
        <translation>导入将覆盖原有场景，是否仍要导入？</translation>
    </message>
    <message>
        <source>Import Scene</source>
        <translation>导入场景</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>场景</translation>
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
    <name>CDlgNetSetting</name>
    <message>
        <source>Conference Network Settings</source>
        <translation>会议网络设置</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Connect Hot Back CCU</source>
        <translation>连接热备主机</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP地址：</translation>
    </message>
    <message>
        <source>Conference Settings</source>
        <translation>会议设置</translation>
    </message>
    <message>
        <source>Dual-CCU Hot Back</source>
        <translation>双主机热备份</translation>
    </message>
    <message>
        <source>CAlter MAC Address</source>
        <translation>修改MAC地址</translation>
    </message>
    <message>
        <source>MAC Address:</source>
        <translation>MAC地址：</translation>
    </message>
</context>
<context>
    <name>CDlgNewPrj</name>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>空白</translation>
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
    <name>CDlgPieSetting</name>
    <message>
        <source>Pie Chart Settings</source>
        <translation>饼图设置</translation>
    </message>
</context>
<context>
    <name>CDlgRecordStatistics</name>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Output PDF</source>
        <translation>导出PDF</translation>
    </message>
    <message>
        <source>Print Scan</source>
        <translation>打印预览</translation>
    </message>
    <message>
        <source>Output Excel</source>
        <translation>导出Excel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Prompt Dialog</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>This run is still in progress. Its record can be deleted once the run has stopped.</source>
        <translation>本轮仍在进行中，停止后才能删除其记录。</translation>
    </message>
    <message>
        <source>The report was saved as %1, but its text could not be made searchable: %2</source>
        <translation>报表已保存为 %1，但其中的文字无法设为可搜索：%2</translation>
    </message>
    <message>
        <source>Preparing the report...</source>
        <translation>正在准备报表...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>No record has been selected</source>
        <translation>未选择记录</translation>
    </message>
    <message>
        <source>Excel File(*.xlsx)</source>
        <translation>Excel 文件(*.xlsx)</translation>
    </message>
    <message>
        <source>The report could not be written to %1.</source>
        <translation>报表无法写入 %1。</translation>
    </message>
    <message>
        <source>Report written to %1.</source>
        <translation>报表已写入 %1。</translation>
    </message>
    <message>
        <source>Workbook written to %1.</source>
        <translation>工作簿已写入 %1。</translation>
    </message>
    <message>
        <source>(no title)</source>
        <translation>（无标题）</translation>
    </message>
    <message>
        <source>Title: %1</source>
        <translation>标题：%1</translation>
    </message>
    <message>
        <source>Delete this record?
%1
This cannot be undone.</source>
        <translation>删除此记录？
%1
删除后无法恢复。</translation>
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
        <source>Record deleted: %1. It leaves the project file when the project is next saved.</source>
        <translation>记录已删除：%1。下次保存工程时将从工程文件中移除。</translation>
    </message>
    <message>
        <source>changed after the run</source>
        <translation>运行后被改动</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>已中断</translation>
    </message>
    <message>
        <source>figures failed their check</source>
        <translation>数据未通过核对</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>Changed after the run: this record does not match the digest made when the run ended.</source>
        <translation>运行后被改动：此记录与运行结束时生成的记录校验码不符。</translation>
    </message>
    <message>
        <source>Interrupted: the program ended during this run; the figures are those received until then.</source>
        <translation>已中断：本次运行期间程序已结束；数据为截至当时收到的结果。</translation>
    </message>
    <message>
        <source>Figures failed their check: the recovered counts did not agree with the run&apos;s units.</source>
        <translation>数据未通过核对：恢复的计数与本次运行的单元不符。</translation>
    </message>
    <message>
        <source>Record digest: %1</source>
        <translation>记录校验码：%1</translation>
    </message>
    <message>
        <source>The report could not be written to %1: %2. The file already there was kept as it was.</source>
        <translation>报表无法写入 %1：%2。原有的文件已原样保留。</translation>
    </message>
    <message>
        <source>The report could not be written to %1: %2</source>
        <translation>报表无法写入 %1：%2</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
</context>
<context>
    <name>CDlgRename</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Appear duplicate name or illegal character,please check again!</source>
        <translation>名称重复或含有非法字符，请重新检查！</translation>
    </message>
    <message>
        <source>The page keeps its name &quot;%1&quot;: a page&apos;s name cannot be empty.</source>
        <translation>页面保留名称“%1”：页面名称不能为空。</translation>
    </message>
</context>
<context>
    <name>CDlgSeatSort</name>
    <message>
        <source>Edit Seat ID</source>
        <translation>编辑座位号</translation>
    </message>
    <message>
        <source>Start Value:</source>
        <translation>起始值：</translation>
    </message>
    <message>
        <source>From Up to Down</source>
        <translation>从上到下</translation>
    </message>
    <message>
        <source>From Left to Right</source>
        <translation>从左到右</translation>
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
    <name>CDlgSendMsg</name>
    <message>
        <source>Send Message</source>
        <translation>发送消息</translation>
    </message>
    <message>
        <source>Send Broadcast Message</source>
        <translation>发送广播消息</translation>
    </message>
    <message>
        <source>Message Context:</source>
        <translation>消息内容：</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Message Context cann&apos;t empty.</source>
        <translation>消息内容不能为空。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>The message was not sent: the host is not connected.</source>
        <translation>短消息未发送：主机未连接。</translation>
    </message>
    <message>
        <source>Message sent to all units.</source>
        <translation>短消息已发送到所有单元。</translation>
    </message>
    <message>
        <source>The message was not sent: no seat is selected.</source>
        <translation>短消息未发送：未选择座位。</translation>
    </message>
    <message numerus="yes">
        <source>Message sent to unit(s) %1.</source>
        <translation>
            <numerusform>短消息已发送到单元 %1。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CDlgSetSeatFunciton</name>
    <message>
        <source>Edit Personal Authority</source>
        <translation>编辑个人权限</translation>
    </message>
    <message>
        <source>Forbidden  Unit</source>
        <translation>禁用单元</translation>
    </message>
    <message>
        <source>Forbidden Speak</source>
        <translation>禁止发言</translation>
    </message>
    <message>
        <source>Forbidden Sign-in</source>
        <translation>禁止签到</translation>
    </message>
    <message>
        <source>Forbidden Voting</source>
        <translation>禁止表决</translation>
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
    <name>CDlgSetSeatId</name>
    <message>
        <source>Edit Seat ID</source>
        <translation>编辑座位ID</translation>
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
        <source>Seat ID:</source>
        <translation>座位ID：</translation>
    </message>
</context>
<context>
    <name>CDlgSetText</name>
    <message>
        <source>Set Text</source>
        <translation>设置文本</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗体</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下划线</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>右对齐</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Align Justify</source>
        <translation>两端对齐</translation>
    </message>
    <message>
        <source>black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>white</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>品红</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>QToolButton{image:url(&apos;:/images/skin/textbold.png&apos;);}</source>
        <translation>QToolButton{image:url(&apos;:/images/skin/textbold.png&apos;);}</translation>
    </message>
    <message>
        <source>QToolButton{image:url(&apos;:/images/skin/textitalic.png&apos;)}</source>
        <translation>QToolButton{image:url(&apos;:/images/skin/textitalic.png&apos;)}</translation>
    </message>
    <message>
        <source>QToolButton{image:url(&apos;:/images/skin/textunder.png&apos;)}</source>
        <translation>QToolButton{image:url(&apos;:/images/skin/textunder.png&apos;)}</translation>
    </message>
    <message>
        <source>QToolButton{image:url(&apos;:/images/skin/textleft.png&apos;)}</source>
        <translation>QToolButton{image:url(&apos;:/images/skin/textleft.png&apos;)}</translation>
    </message>
    <message>
        <source>QToolButton{image:url(&apos;:/images/skin/textright.png&apos;)}</source>
        <translation>QToolButton{image:url(&apos;:/images/skin/textright.png&apos;)}</translation>
    </message>
    <message>
        <source>QToolButton{image:url(&apos;:/images/skin/textcenter.png&apos;)}</source>
        <translation>QToolButton{image:url(&apos;:/images/skin/textcenter.png&apos;)}</translation>
    </message>
    <message>
        <source>QToolButton{image:url(&apos;:/images/skin/textjustify.png&apos;)}</source>
        <translation>QToolButton{image:url(&apos;:/images/skin/textjustify.png&apos;)}</translation>
    </message>
</context>
<context>
    <name>CDlgSignSetting</name>
    <message>
        <source>Sign-in Settings</source>
        <translation>签到设置</translation>
    </message>
    <message>
        <source> Person Amount Selection</source>
        <translation> 人数选择</translation>
    </message>
    <message>
        <source>Total Attendance</source>
        <translation>与会总人数</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Customize Persons</source>
        <translation>自定义人数</translation>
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
    <name>CDlgSignStatistics</name>
    <message>
        <source>Sign-in Statistics</source>
        <translation>签到统计</translation>
    </message>
    <message>
        <source>Sign-in Time:</source>
        <translation>签到时间：</translation>
    </message>
    <message>
        <source>Signed-in Attendance:</source>
        <translation>已到人数：</translation>
    </message>
    <message>
        <source>Absent Attendance:</source>
        <translation>未到人数：</translation>
    </message>
    <message>
        <source>Arrival Person: </source>
        <translation>已到人数： </translation>
    </message>
    <message>
        <source>Non-arrival Person: </source>
        <translation>未到人数： </translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>已到</translation>
    </message>
    <message>
        <source>Non-arrival</source>
        <translation>未到</translation>
    </message>
    <message>
        <source> per</source>
        <translation> 人</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>时间：</translation>
    </message>
    <message>
        <source>Due: </source>
        <translation>应到： </translation>
    </message>
    <message>
        <source>Arrival: </source>
        <translation>已到： </translation>
    </message>
    <message>
        <source>Non arrival: </source>
        <translation>未到： </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Counted at seats without a member (not listed by name): %1 per</source>
        <translation>其中无成员座位（未列姓名）：%1 人</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: %3 of %4 signed in</source>
        <translation>%1“%2”：%4 人中 %3 人已签到</translation>
    </message>
    <message>
        <source>Sign-in Info</source>
        <translation>签到信息</translation>
    </message>
</context>
<context>
    <name>CDlgStaticTextChange</name>
    <message>
        <source>Text Settings</source>
        <translation>文本设置</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>CDlgVoteSetting</name>
    <message>
        <source>Voting Settings</source>
        <translation>表决设置</translation>
    </message>
    <message>
        <source>Vote Type</source>
        <translation>表决类型</translation>
    </message>
    <message>
        <source>All Senator</source>
        <translation>全体代表</translation>
    </message>
    <message>
        <source>Sign-in Person Amount Select</source>
        <translation>按签到人数</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>自定义</translation>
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
    <name>CDlgVoteStatistics</name>
    <message>
        <source>Voting Statistics</source>
        <translation>表决统计</translation>
    </message>
    <message>
        <source>Voting Time:</source>
        <translation>表决时间：</translation>
    </message>
    <message>
        <source>Voting Model:</source>
        <translation>表决模式：</translation>
    </message>
    <message>
        <source>Record Type:</source>
        <translation>记录类型：</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>Record Type: Anonymous</source>
        <translation>记录类型：匿名</translation>
    </message>
    <message>
        <source>Record Type: Record Name</source>
        <translation>记录类型：记名</translation>
    </message>
    <message>
        <source>Voting Model: Vote</source>
        <translation>表决模式：表决</translation>
    </message>
    <message>
        <source>Voting Model: Election</source>
        <translation>表决模式：选举</translation>
    </message>
    <message>
        <source>Voting Model: Evaluation</source>
        <translation>表决模式：评议</translation>
    </message>
    <message>
        <source>Voting Model: Others</source>
        <translation>表决模式：其他</translation>
    </message>
    <message>
        <source>Not Vote</source>
        <translation>未表决</translation>
    </message>
    <message>
        <source>Due vote: </source>
        <translation>应表决： </translation>
    </message>
    <message>
        <source>voted: </source>
        <translation>已表决： </translation>
    </message>
    <message>
        <source>Non-voted: </source>
        <translation>未表决： </translation>
    </message>
    <message>
        <source>Voting Info</source>
        <translation>表决情况</translation>
    </message>
    <message>
        <source>Due elect: </source>
        <translation>应选举： </translation>
    </message>
    <message>
        <source>Elect: </source>
        <translation>已选举： </translation>
    </message>
    <message>
        <source>Non-elect: </source>
        <translation>未选举： </translation>
    </message>
    <message>
        <source>Election Info</source>
        <translation>选举情况</translation>
    </message>
    <message>
        <source>Due rate: </source>
        <translation>应评议： </translation>
    </message>
    <message>
        <source>rated: </source>
        <translation>已评议： </translation>
    </message>
    <message>
        <source>Non-rate: </source>
        <translation>未评议： </translation>
    </message>
    <message>
        <source>Evaluation Info</source>
        <translation>评议情况</translation>
    </message>
    <message>
        <source> per</source>
        <translation> 人</translation>
    </message>
    <message>
        <source> tickets</source>
        <translation> 票</translation>
    </message>
    <message>
        <source>: </source>
        <translation>： </translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>时间：</translation>
    </message>
    <message>
        <source>Not Voted</source>
        <translation>未表决</translation>
    </message>
    <message>
        <source>Counted at seats without a member (not listed by name): %1 per</source>
        <translation>其中无成员座位（未列姓名）：%1 人</translation>
    </message>
    <message>
        <source>key %1</source>
        <translation>按键 %1</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: %3 of %4 voted (%5)</source>
        <translation>%1“%2”：%4 人中 %3 人已投票（%5）</translation>
    </message>
</context>
<context>
    <name>CEtextHost</name>
    <message>
        <source>Alter MAC address</source>
        <translation>修改MAC地址</translation>
    </message>
    <message>
        <source>Open Device</source>
        <translation>打开设备</translation>
    </message>
    <message>
        <source>Close Device</source>
        <translation>关闭设备</translation>
    </message>
    <message>
        <source>name plate %1 accepted</source>
        <translation>电子桌牌 %1 已接受</translation>
    </message>
    <message>
        <source>name plate %1 refused</source>
        <translation>电子桌牌 %1 已拒绝</translation>
    </message>
    <message>
        <source>name plate %1 did not answer</source>
        <translation>电子桌牌 %1 无应答</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1：%2。</translation>
    </message>
    <message>
        <source>Upload to name plate %1: %2 of %3 cabinets accepted, %4 refused, %5 without answer.</source>
        <translation>上传到电子桌牌 %1：%3 个箱体中 %2 个已接受，%4 个被拒绝，%5 个无应答。</translation>
    </message>
    <message>
        <source>cabinet %1 of %2</source>
        <translation>第 %1 个箱体（共 %2 个）</translation>
    </message>
    <message>
        <source>Upload to name plate %1: %2.</source>
        <translation>上传到电子桌牌 %1：%2。</translation>
    </message>
    <message>
        <source>cabinet %1 refused</source>
        <translation>第 %1 个箱体被拒绝</translation>
    </message>
    <message>
        <source>cabinet %1 without answer</source>
        <translation>第 %1 个箱体无应答</translation>
    </message>
    <message>
        <source>Upload to name plate %1: %2; %3.</source>
        <translation>上传到电子桌牌 %1：%2；%3。</translation>
    </message>
</context>
<context>
    <name>CExcelEngine</name>
    <message>
        <source>Error Message</source>
        <translation>错误信息</translation>
    </message>
    <message>
        <source>Can not open the workbook %1: %2</source>
        <translation>无法打开工作簿 %1：%2</translation>
    </message>
    <message>
        <source>The workbook %1 has no worksheet %2.</source>
        <translation>工作簿 %1 中没有工作表 %2。</translation>
    </message>
    <message>
        <source>processing...</source>
        <translation>正在处理…</translation>
    </message>
    <message>
        <source>Can not save the workbook %1: %2</source>
        <translation>无法保存工作簿 %1：%2</translation>
    </message>
</context>
<context>
    <name>CFindData</name>
    <message>
        <source>与会总人数</source>
        <translation>与会总人数</translation>
    </message>
    <message>
        <source>应到人数</source>
        <translation>应到人数</translation>
    </message>
    <message>
        <source>已到人数</source>
        <translation>已到人数</translation>
    </message>
    <message>
        <source>未到人数</source>
        <translation>未到人数</translation>
    </message>
    <message>
        <source>应表决人数</source>
        <translation>应表决人数</translation>
    </message>
    <message>
        <source>已表决人数</source>
        <translation>已表决人数</translation>
    </message>
    <message>
        <source>未表决人数</source>
        <translation>未表决人数</translation>
    </message>
    <message>
        <source>赞成人数</source>
        <translation>赞成人数</translation>
    </message>
    <message>
        <source>弃权人数</source>
        <translation>弃权人数</translation>
    </message>
    <message>
        <source>反对人数</source>
        <translation>反对人数</translation>
    </message>
    <message>
        <source>候选人1</source>
        <translation>候选人1</translation>
    </message>
    <message>
        <source>候选人2</source>
        <translation>候选人2</translation>
    </message>
    <message>
        <source>候选人3</source>
        <translation>候选人3</translation>
    </message>
    <message>
        <source>候选人4</source>
        <translation>候选人4</translation>
    </message>
    <message>
        <source>候选人5</source>
        <translation>候选人5</translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>++</source>
        <translation>++</translation>
    </message>
    <message>
        <source>Total Attendance</source>
        <translation>与会总人数</translation>
    </message>
    <message>
        <source>Due Attendance</source>
        <translation>应到人数</translation>
    </message>
    <message>
        <source>Signed-in Attendance</source>
        <translation>已到人数</translation>
    </message>
    <message>
        <source>Absent Attendance</source>
        <translation>未到人数</translation>
    </message>
    <message>
        <source>Due Voting Attendance</source>
        <translation>应表决人数</translation>
    </message>
    <message>
        <source>Voted Attendance</source>
        <translation>已表决人数</translation>
    </message>
    <message>
        <source>Not Voted Attendance</source>
        <translation>未表决人数</translation>
    </message>
    <message>
        <source>Affirmative Vote</source>
        <translation>赞成人数</translation>
    </message>
    <message>
        <source>Abstention Vote</source>
        <translation>弃权人数</translation>
    </message>
    <message>
        <source>Veto</source>
        <translation>反对人数</translation>
    </message>
    <message>
        <source>candidate 1</source>
        <translation>候选人1</translation>
    </message>
    <message>
        <source>candidate 2</source>
        <translation>候选人2</translation>
    </message>
    <message>
        <source>candidate 3</source>
        <translation>候选人3</translation>
    </message>
    <message>
        <source>candidate 4</source>
        <translation>候选人4</translation>
    </message>
    <message>
        <source>candidate 5</source>
        <translation>候选人5</translation>
    </message>
</context>
<context>
    <name>CHost</name>
    <message>
        <source>Kel Conference System </source>
        <translation>Kel 会议系统 </translation>
    </message>
    <message>
        <source>  (Connected)</source>
        <translation>  （已连接）</translation>
    </message>
    <message>
        <source>宋体</source>
        <translation>宋体</translation>
    </message>
    <message>
        <source>On the backup host %1. The host %2 answers again: &quot;Connect&quot; in the network settings returns to it.</source>
        <translation>当前连接备份主机 %1。主机 %2 已恢复应答：在网络设置中点击“连接”可切回该主机。</translation>
    </message>
    <message>
        <source>On the backup host %1. The host %2 does not answer; it is tried in the background.</source>
        <translation>当前连接备份主机 %1。主机 %2 无应答，正在后台重试。</translation>
    </message>
    <message>
        <source>  (Connected to the backup host %1)</source>
        <translation>  （已连接备份主机 %1）</translation>
    </message>
    <message>
        <source>Connecting to the backup host %1...</source>
        <translation>正在连接备份主机 %1...</translation>
    </message>
    <message>
        <source>  (Connecting...)</source>
        <translation>  （正在连接…）</translation>
    </message>
    <message>
        <source>  (Disconnected, reconnecting...)</source>
        <translation>  （已断开，正在重新连接…）</translation>
    </message>
</context>
<context>
    <name>CMem_OneProject</name>
    <message>
        <source>processing...</source>
        <translation>正在处理…</translation>
    </message>
    <message>
        <source>Writing the members</source>
        <translation>正在写入与会人员</translation>
    </message>
    <message>
        <source>Writing the unit permissions</source>
        <translation>正在写入单元权限</translation>
    </message>
    <message>
        <source>Writing the unit texts</source>
        <translation>正在写入单元文本</translation>
    </message>
    <message>
        <source>Writing the sign-in results</source>
        <translation>正在写入签到结果</translation>
    </message>
    <message>
        <source>Writing the vote results</source>
        <translation>正在写入表决结果</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>模板</translation>
    </message>
</context>
<context>
    <name>CMemberAction</name>
    <message>
        <source>Not undone: &quot;%1&quot; on the page &quot;%2&quot; changed the members after this step; undo it there first.</source>
        <translation>未撤销：页面“%2”上的“%1”在此步骤之后更改了人员；请先在该页面撤销它。</translation>
    </message>
    <message>
        <source>Not redone: &quot;%1&quot; on the page &quot;%2&quot; changed the members after this step was undone; undo it there first.</source>
        <translation>未重做：页面“%2”上的“%1”在此步骤撤销之后更改了人员；请先在该页面撤销它。</translation>
    </message>
    <message>
        <source>Not redone: &quot;%1&quot; on the page &quot;%2&quot; changed the members before this step; redo it there first.</source>
        <translation>未重做：页面“%2”上的“%1”在此步骤之前更改了人员；请先在该页面重做它。</translation>
    </message>
</context>
<context>
    <name>CMemberMgr</name>
    <message>
        <source>Import Personal Picture</source>
        <translation>导入个人照片</translation>
    </message>
    <message>
        <source>
Image formats and file extension does not match the format can not be imported!</source>
        <translation>
图片格式与文件扩展名不符，无法导入！</translation>
    </message>
    <message>
        <source>All Supported Files (*.bmp *.jpg *.png *.gif);;</source>
        <translation>所有支持的文件 (*.bmp *.jpg *.png *.gif);;</translation>
    </message>
    <message>
        <source>BMP Files (*.bmp);;PNG Files (*.png);;JPG Files (*.jpg);;GIF Files (*.gif)</source>
        <translation>BMP 文件 (*.bmp);;PNG 文件 (*.png);;JPG 文件 (*.jpg);;GIF 文件 (*.gif)</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) match no member by name:</source>
        <translation>
            <numerusform>有 %n 张图片的名称与任何成员都不对应：</numerusform>
        </translation>
    </message>
    <message>
        <source>Add them as new members named after their files?</source>
        <translation>将它们作为以文件名命名的新成员添加吗？</translation>
    </message>
    <message>
        <source>Add as New Members</source>
        <translation>添加为新成员</translation>
    </message>
    <message>
        <source>Leave Them Out</source>
        <translation>不添加</translation>
    </message>
    <message numerus="yes">
        <source>Pictures given to %n member(s) and copied into the photo folder.</source>
        <translation>
            <numerusform>已为 %n 名成员设置照片并复制到照片文件夹。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new member(s) made from pictures that match no member.</source>
        <translation>
            <numerusform>已用不对应任何成员的图片新建 %n 名成员。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) match no member and were left out.</source>
        <translation>
            <numerusform>有 %n 张图片不对应任何成员，未导入。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) were left out: their name fits more than one member.</source>
        <translation>
            <numerusform>有 %n 张图片未导入：其名称对应多名成员。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) were left out: an earlier picture went to the same member.</source>
        <translation>
            <numerusform>有 %n 张图片未导入：同一成员已获得前面的图片。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are no picture.</source>
        <translation>
            <numerusform>有 %n 个文件不是图片。</numerusform>
        </translation>
    </message>
    <message>
        <source>No picture was imported.</source>
        <translation>未导入任何图片。</translation>
    </message>
    <message>
        <source>Import Personal Picture cancelled: the member list and the photo folder are as they were.</source>
        <translation>已取消导入个人照片：成员列表和照片文件夹均保持原样。</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) could not be written into the photo folder: %1.</source>
        <translation>
            <numerusform>有 %n 张图片未能写入照片文件夹：%1。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more picture(s)</source>
        <translation>
            <numerusform>另有 %n 张图片</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CPosDialog</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>CPropertyList_General</name>
    <message>
        <source>temp</source>
        <translation>临时</translation>
    </message>
    <message>
        <source>Conference title</source>
        <translation>会议标题</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左边</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>顶边</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>DynamicType</source>
        <translation>动态类型</translation>
    </message>
    <message>
        <source>FillColor</source>
        <translation>填充颜色</translation>
    </message>
    <message>
        <source>TextColor</source>
        <translation>文字颜色</translation>
    </message>
    <message>
        <source>Scene FillColor</source>
        <translation>场景填充颜色</translation>
    </message>
    <message>
        <source>Button Font</source>
        <translation>按钮字体</translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation>按钮文字</translation>
    </message>
    <message>
        <source>Border And Color</source>
        <translation>边框和颜色</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Static Text</source>
        <translation>静态文本</translation>
    </message>
    <message>
        <source>Set Text</source>
        <translation>设置文本</translation>
    </message>
    <message>
        <source>Command List</source>
        <translation>命令列表</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>Meeting IP</source>
        <translation>会议IP</translation>
    </message>
    <message>
        <source>LED Text</source>
        <translation>LED文本</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>键盘</translation>
    </message>
    <message>
        <source>Arrange ID</source>
        <translation>排序编号</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>与会人员</translation>
    </message>
    <message>
        <source>Download To Panel</source>
        <translation>下载到触摸屏</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>Member Information</source>
        <translation>与会人员信息</translation>
    </message>
    <message>
        <source>Scene Picture</source>
        <translation>场景图片</translation>
    </message>
    <message>
        <source>Display ID</source>
        <translation>显示编号</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>CSignOpt</name>
    <message>
        <source>the custom number</source>
        <translation>自定义人数</translation>
    </message>
    <message>
        <source>every member</source>
        <translation>全体代表</translation>
    </message>
    <message>
        <source>Seat %1 signed in but is not counted: the sign-in expects %2 (%3) and has counted %4. Arrivals beyond that are not counted in this run.</source>
        <translation>座位 %1 已签到，但未计入：本次签到应到 %2 人（%3），已计入 %4 人。超出的签到在本次签到中不再计入。</translation>
    </message>
    <message numerus="yes">
        <source>The sign-in started at %1 was not counted: the host reported %n seat(s) signed in, but the sign-in expected %2 (%3) and counted none of them. No result is stored for it; start the sign-in again with counting settings that expect the hall.</source>
        <translation>
            <numerusform>签到（开始于 %1）未被计数：主机报告了 %n 个座位签到，但本次签到应到 %2 人（%3），一个也未计入。本次签到不存储结果；请使用能容纳会场人数的计数设置重新开始签到。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CThread_SendMemberInfo</name>
    <message>
        <source>Set Name Display...</source>
        <translation>正在设置姓名显示…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>The names were not sent: the host is not connected.</source>
        <translation>姓名未发送：主机未连接。</translation>
    </message>
    <message numerus="yes">
        <source>Names sent to %n unit(s); stopped before the last member.</source>
        <translation>
            <numerusform>姓名已发送到 %n 个单元；在最后一位代表之前已停止。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Names sent to %n unit(s).</source>
        <translation>
            <numerusform>姓名已发送到 %n 个单元。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CToolBtnWndAligning</name>
    <message>
        <source>垂直顶对齐</source>
        <translation>垂直顶对齐</translation>
    </message>
    <message>
        <source>VTop Alignment</source>
        <translation>垂直顶对齐</translation>
    </message>
    <message>
        <source>垂直居中对齐</source>
        <translation>垂直居中对齐</translation>
    </message>
    <message>
        <source>VCenter Alignment</source>
        <translation>垂直居中对齐</translation>
    </message>
    <message>
        <source>垂直底对齐</source>
        <translation>垂直底对齐</translation>
    </message>
    <message>
        <source>VBottom Alignment</source>
        <translation>垂直底对齐</translation>
    </message>
    <message>
        <source>水平左对齐</source>
        <translation>水平左对齐</translation>
    </message>
    <message>
        <source>HLeft Alignment</source>
        <translation>水平左对齐</translation>
    </message>
    <message>
        <source>水平居中对齐</source>
        <translation>水平居中对齐</translation>
    </message>
    <message>
        <source>HCenter Alignment</source>
        <translation>水平居中对齐</translation>
    </message>
    <message>
        <source>水平右对齐</source>
        <translation>水平右对齐</translation>
    </message>
    <message>
        <source>HRight Alignment</source>
        <translation>水平右对齐</translation>
    </message>
</context>
<context>
    <name>CToolBtnWndArc</name>
    <message>
        <source>上弧度45度</source>
        <translation>上弧度45度</translation>
    </message>
    <message>
        <source>Top Radian 45&apos;</source>
        <translation>上弧度45度</translation>
    </message>
    <message>
        <source>上弧度90度</source>
        <translation>上弧度90度</translation>
    </message>
    <message>
        <source>Top Radian 90&apos;</source>
        <translation>上弧度90度</translation>
    </message>
    <message>
        <source>上弧度135度</source>
        <translation>上弧度135度</translation>
    </message>
    <message>
        <source>Top Radian 135&apos;</source>
        <translation>上弧度135度</translation>
    </message>
    <message>
        <source>上弧度180度</source>
        <translation>上弧度180度</translation>
    </message>
    <message>
        <source>Top Radian 180&apos;</source>
        <translation>上弧度180度</translation>
    </message>
    <message>
        <source>左弧度45度</source>
        <translation>左弧度45度</translation>
    </message>
    <message>
        <source>Left Radian 45&apos;</source>
        <translation>左弧度45度</translation>
    </message>
    <message>
        <source>左弧度90度</source>
        <translation>左弧度90度</translation>
    </message>
    <message>
        <source>Left Radian 90&apos;</source>
        <translation>左弧度90度</translation>
    </message>
    <message>
        <source>左弧度135度</source>
        <translation>左弧度135度</translation>
    </message>
    <message>
        <source>Left Radian 135&apos;</source>
        <translation>左弧度135度</translation>
    </message>
    <message>
        <source>左弧度180度</source>
        <translation>左弧度180度</translation>
    </message>
    <message>
        <source>Left Radian 180&apos;</source>
        <translation>左弧度180度</translation>
    </message>
    <message>
        <source>右弧度45度</source>
        <translation>右弧度45度</translation>
    </message>
    <message>
        <source>Right Radian 45&apos;</source>
        <translation>右弧度45度</translation>
    </message>
    <message>
        <source>右弧度90度</source>
        <translation>右弧度90度</translation>
    </message>
    <message>
        <source>Right Radian 90&apos;</source>
        <translation>右弧度90度</translation>
    </message>
    <message>
        <source>右弧度135度</source>
        <translation>右弧度135度</translation>
    </message>
    <message>
        <source>Right Radian 135&apos;</source>
        <translation>右弧度135度</translation>
    </message>
    <message>
        <source>右弧度180度</source>
        <translation>右弧度180度</translation>
    </message>
    <message>
        <source>Right Radian 180&apos;</source>
        <translation>右弧度180度</translation>
    </message>
    <message>
        <source>下弧度45度</source>
        <translation>下弧度45度</translation>
    </message>
    <message>
        <source>Bottom Radian 45&apos;</source>
        <translation>下弧度45度</translation>
    </message>
    <message>
        <source>下弧度90度</source>
        <translation>下弧度90度</translation>
    </message>
    <message>
        <source>Bottom Radian 90&apos;</source>
        <translation>下弧度90度</translation>
    </message>
    <message>
        <source>下弧度135度</source>
        <translation>下弧度135度</translation>
    </message>
    <message>
        <source>Bottom Radian 135&apos;</source>
        <translation>下弧度135度</translation>
    </message>
    <message>
        <source>下弧度180度</source>
        <translation>下弧度180度</translation>
    </message>
    <message>
        <source>Bottom Radian 180&apos;</source>
        <translation>下弧度180度</translation>
    </message>
</context>
<context>
    <name>CToolBtnWndKB</name>
    <message>
        <source>投影机控制工具</source>
        <translation>投影机控制工具</translation>
    </message>
    <message>
        <source>Projector Control Tools</source>
        <translation>投影机控制工具</translation>
    </message>
    <message>
        <source>摄像机控制工具</source>
        <translation>摄像机控制工具</translation>
    </message>
    <message>
        <source>Camera recorder Control Tools</source>
        <translation>摄像机控制工具</translation>
    </message>
    <message>
        <source>DVD控制工具</source>
        <translation>DVD控制工具</translation>
    </message>
    <message>
        <source>DVD Control Tools</source>
        <translation>DVD控制工具</translation>
    </message>
</context>
<context>
    <name>CToolBtnWndSeat</name>
    <message>
        <source>Microphone Control Tool</source>
        <translation>话筒控制工具</translation>
    </message>
    <message>
        <source>Electronical Meeting Tool</source>
        <translation>电子桌牌工具</translation>
    </message>
</context>
<context>
    <name>CToolBtnWndSpacing</name>
    <message>
        <source>垂直间距增加</source>
        <translation>垂直间距增加</translation>
    </message>
    <message>
        <source>VSpacing Increase</source>
        <translation>垂直间距增加</translation>
    </message>
    <message>
        <source>垂直间距减少</source>
        <translation>垂直间距减少</translation>
    </message>
    <message>
        <source>VSpacing Decrease</source>
        <translation>垂直间距减少</translation>
    </message>
    <message>
        <source>垂直间距相等</source>
        <translation>垂直间距相等</translation>
    </message>
    <message>
        <source>VSpacing Equal</source>
        <translation>垂直间距相等</translation>
    </message>
    <message>
        <source>水平间距增加</source>
        <translation>水平间距增加</translation>
    </message>
    <message>
        <source>HSpacing Increase</source>
        <translation>水平间距增加</translation>
    </message>
    <message>
        <source>水平间距减少</source>
        <translation>水平间距减少</translation>
    </message>
    <message>
        <source>HSpacing Decrease</source>
        <translation>水平间距减少</translation>
    </message>
    <message>
        <source>水平间距相等</source>
        <translation>水平间距相等</translation>
    </message>
    <message>
        <source>HSpacing Equal</source>
        <translation>水平间距相等</translation>
    </message>
    <message>
        <source>垂直分布间距</source>
        <translation>垂直分布间距</translation>
    </message>
    <message>
        <source>VSpacing Alignment</source>
        <translation>垂直分布间距</translation>
    </message>
    <message>
        <source>水平分布间距</source>
        <translation>水平分布间距</translation>
    </message>
    <message>
        <source>HSpacing Alignment</source>
        <translation>水平分布间距</translation>
    </message>
</context>
<context>
    <name>CToolCusor</name>
    <message>
        <source>Assign ID</source>
        <translation>分配 ID</translation>
    </message>
    <message>
        <source>First seat ID to assign:</source>
        <translation>起始分配的座位 ID：</translation>
    </message>
    <message>
        <source>Seat ID %1 already belongs to another seat. Take it for this seat? The other seat is left without an ID.</source>
        <translation>座位 ID %1 已属于另一个座位。要将它分配给此座位吗？另一个座位将没有 ID。</translation>
    </message>
    <message>
        <source>Take ID</source>
        <translation>占用此 ID</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CToolCustomBtnWnd</name>
    <message>
        <source>圆形图案工具</source>
        <translation>圆形图案工具</translation>
    </message>
    <message>
        <source>Circle Tool</source>
        <translation>圆形图案工具</translation>
    </message>
    <message>
        <source>矩形图案工具</source>
        <translation>矩形图案工具</translation>
    </message>
    <message>
        <source>Rectangle Tool</source>
        <translation>矩形图案工具</translation>
    </message>
    <message>
        <source>柱状图案工具</source>
        <translation>柱状图案工具</translation>
    </message>
    <message>
        <source>Column Graph Tool</source>
        <translation>柱状图案工具</translation>
    </message>
    <message>
        <source>饼型图案工具</source>
        <translation>饼型图案工具</translation>
    </message>
    <message>
        <source>Pie Graph Tool</source>
        <translation>饼型图案工具</translation>
    </message>
    <message>
        <source>静态图片工具</source>
        <translation>静态图片工具</translation>
    </message>
    <message>
        <source>Static Picture Tool</source>
        <translation>静态图片工具</translation>
    </message>
    <message>
        <source>静态文本工具</source>
        <translation>静态文本工具</translation>
    </message>
    <message>
        <source>Static Text Tool</source>
        <translation>静态文本工具</translation>
    </message>
    <message>
        <source>动态文本工具</source>
        <translation>动态文本工具</translation>
    </message>
    <message>
        <source>Dynamic Text Tool</source>
        <translation>动态文本工具</translation>
    </message>
    <message>
        <source>PDF方案工具</source>
        <translation>PDF方案工具</translation>
    </message>
    <message>
        <source>PDF Tool</source>
        <translation>PDF方案工具</translation>
    </message>
    <message>
        <source>圆形按钮工具</source>
        <translation>圆形按钮工具</translation>
    </message>
    <message>
        <source>Round Button Tool</source>
        <translation>圆形按钮工具</translation>
    </message>
    <message>
        <source>矩形按钮工具</source>
        <translation>矩形按钮工具</translation>
    </message>
    <message>
        <source>Rectangle Button Tool</source>
        <translation>矩形按钮工具</translation>
    </message>
    <message>
        <source>图片按钮工具</source>
        <translation>图片按钮工具</translation>
    </message>
    <message>
        <source>Picture Button Tool</source>
        <translation>图片按钮工具</translation>
    </message>
</context>
<context>
    <name>CToolSelect</name>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>CTree_Project</name>
    <message>
        <source>Meeting</source>
        <translation>会议</translation>
    </message>
    <message>
        <source>Scene Page</source>
        <translation>场景页面</translation>
    </message>
    <message>
        <source>Meeting Page</source>
        <translation>会议页面</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>模板</translation>
    </message>
    <message>
        <source>Up move</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Down move</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Set color</source>
        <translation>设置颜色</translation>
    </message>
    <message>
        <source>Clean color</source>
        <translation>清除颜色</translation>
    </message>
    <message>
        <source>set picture</source>
        <translation>设置图片</translation>
    </message>
    <message>
        <source>Delete color</source>
        <translation>删除图片</translation>
    </message>
    <message>
        <source>Hide ID</source>
        <translation>隐藏ID</translation>
    </message>
    <message>
        <source>Show ID</source>
        <translation>显示ID</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Users will not be able to restore deleted pages, please be sure to delete?
</source>
        <translation>删除的页面将无法恢复，确定要删除吗？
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
</context>
<context>
    <name>CTree_ProjectReName</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Appear duplicate name or illegal character,please check again!</source>
        <translation>名称重复或含有非法字符，请重新检查！</translation>
    </message>
</context>
<context>
    <name>CTwtPersonInfo</name>
    <message>
        <source>Seat ID</source>
        <translation>座位号</translation>
    </message>
    <message>
        <source>People ID</source>
        <translation>人员编号</translation>
    </message>
    <message>
        <source>People Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>职务</translation>
    </message>
    <message>
        <source>Seat Info</source>
        <translation>座位信息</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Picture Path</source>
        <translation>图片路径</translation>
    </message>
    <message>
        <source>Choice Path</source>
        <translation>选择路径</translation>
    </message>
    <message>
        <source>File Choice</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>*.png *.jpg</source>
        <translation>*.png *.jpg</translation>
    </message>
    <message>
        <source>
Image formats and file extension does not match the format can not be imported!</source>
        <translation>
图片格式与文件扩展名不符，无法导入！</translation>
    </message>
    <message>
        <source>Bind Person</source>
        <translation>绑定人员</translation>
    </message>
</context>
<context>
    <name>CVoteOpt</name>
    <message>
        <source>Agree</source>
        <translation>赞成</translation>
    </message>
    <message>
        <source>Give up</source>
        <translation>弃权</translation>
    </message>
    <message>
        <source>Disagree</source>
        <translation>反对</translation>
    </message>
    <message>
        <source>Don&apos;t record Name</source>
        <translation>不记名</translation>
    </message>
    <message>
        <source>every member</source>
        <translation>全体代表</translation>
    </message>
    <message>
        <source>those signed in</source>
        <translation>签到人数</translation>
    </message>
    <message>
        <source>the custom number</source>
        <translation>自定义人数</translation>
    </message>
    <message>
        <source>The key of seat %1 is not counted: the %2 expects %3 voters (%4) and has counted %5. Further first keys are not counted in this run.</source>
        <translation>座位 %1 的按键未计入：本次%2应有 %3 人参加（%4），已计入 %5 人。之后的首次按键在本次中不再计入。</translation>
    </message>
    <message numerus="yes">
        <source>The %1 started at %2 was not counted: the host reported the keys of %n seat(s), but the %1 expected %3 voters (%4) and counted none of them. No result is stored for it; start the %1 again with counting settings that expect the hall.</source>
        <translation>
            <numerusform>%1（开始于 %2）未被计数：主机报告了 %n 个座位的按键，但本次%1应有 %3 人参加（%4），一个也未计入。本次%1不存储结果；请使用能容纳会场人数的计数设置重新开始%1。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CZipFileMgr</name>
    <message>
        <source>%1 is a link; nothing is written through it.</source>
        <translation>%1 是一个链接，不会通过它写入任何内容。</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 是文件夹，而不是文件。</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 不是文件夹。</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>Cannot move %1 to %2</source>
        <translation>无法将 %1 移动到 %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>%1 is too large for a project package (2 GB or more).</source>
        <translation>%1 过大（2 GB 或以上），无法放入工程包。</translation>
    </message>
    <message>
        <source>The name %1 is too long for a project package.</source>
        <translation>名称 %1 过长，无法放入工程包。</translation>
    </message>
    <message>
        <source>%1 changed while it was being packed.</source>
        <translation>%1 在打包过程中发生了变化。</translation>
    </message>
    <message>
        <source>Cannot write the package: %1</source>
        <translation>无法写入工程包：%1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>The package %1 ends inside a record (%2); it is damaged or incomplete.</source>
        <translation>工程包 %1 在一条记录的中途结束（%2），已损坏或不完整。</translation>
    </message>
    <message>
        <source>name length</source>
        <translation>名称长度</translation>
    </message>
    <message>
        <source>The package %1 holds a name of %2 bytes; it is damaged.</source>
        <translation>工程包 %1 中有一个长达 %2 字节的名称，已损坏。</translation>
    </message>
    <message>
        <source>name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>size of %1</source>
        <translation>%1 的大小</translation>
    </message>
    <message>
        <source>The package %1 records %2 bytes for %3, more than a package can carry; it is damaged.</source>
        <translation>工程包 %1 为 %3 记录了 %2 字节，超出了工程包所能容纳的大小，已损坏。</translation>
    </message>
    <message>
        <source>data of %1</source>
        <translation>%1 的数据</translation>
    </message>
    <message>
        <source>Open failed</source>
        <translation>打开失败</translation>
    </message>
    <message>
        <source>The package %1 could not be opened; the project was left as it was.

%2</source>
        <translation>无法打开工程包 %1，工程保持原样。

%2</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>文件不存在。</translation>
    </message>
    <message>
        <source>A package cannot be opened from inside the folder %1 that it replaces.</source>
        <translation>不能在工程包将要替换的文件夹 %1 内打开该工程包。</translation>
    </message>
    <message>
        <source>Cannot create a working folder in %1.</source>
        <translation>无法在 %1 中创建工作文件夹。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>The previous files that could not be put back are in %1.</source>
        <translation>未能恢复的原有文件位于 %1。</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>保存失败</translation>
    </message>
    <message>
        <source>The package %1 could not be written; the previous package was kept.

%2</source>
        <translation>无法写入工程包 %1，已保留原有的工程包。

%2</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>File is exist，is recover it？
</source>
        <translation>文件已存在，是否覆盖？
</translation>
    </message>
    <message>
        <source>Yes(Y)</source>
        <translation>是(Y)</translation>
    </message>
    <message>
        <source>No(N)</source>
        <translation>否(N)</translation>
    </message>
    <message>
        <source>The package %1 could not be written.

%2</source>
        <translation>无法写入工程包 %1。

%2</translation>
    </message>
    <message>
        <source>KEL Project(*.kel)</source>
        <translation>KEL 工程(*.kel)</translation>
    </message>
    <message>
        <source>KEL Project(*.Ikel)</source>
        <translation>KEL 工程(*.Ikel)</translation>
    </message>
    <message>
        <source>The package %1 could not be written; the file already there was kept.

%2</source>
        <translation>无法写入工程包 %1，已保留该位置原有的文件。

%2</translation>
    </message>
    <message>
        <source>The file is empty: it holds no %1.</source>
        <translation>该文件为空：其中没有 %1。</translation>
    </message>
    <message>
        <source>It holds no %1.</source>
        <translation>其中没有 %1。</translation>
    </message>
    <message>
        <source>Its %1 is empty.</source>
        <translation>其中的 %1 为空。</translation>
    </message>
    <message>
        <source>Cannot write to the disk of %1: %2</source>
        <translation>无法写入 %1 所在的磁盘：%2</translation>
    </message>
    <message>
        <source>Cannot move %1 out of the way</source>
        <translation>无法将 %1 移开</translation>
    </message>
    <message>
        <source>Cannot record the opening in %1: %2</source>
        <translation>无法在 %1 中记录本次打开：%2</translation>
    </message>
    <message>
        <source>An opening of a package was cut short when the program ended, and its record %1 cannot be read. The record and the folders beside it in %2 were left as they are; the working folders there may be incomplete.</source>
        <translation>程序结束时有一次工程包的打开被中断，其记录 %1 无法读取。该记录及 %2 中它旁边的文件夹均保持原样；那里的工作文件夹可能不完整。</translation>
    </message>
    <message>
        <source>The program ended while the package %1 was being opened. The meeting in %2 is as it was before the opening.</source>
        <translation>程序在打开工程包 %1 的过程中结束。%2 中的会议已恢复为打开之前的样子。</translation>
    </message>
    <message>
        <source>The program ended while the package %1 was being opened. The scene layout in %2 is as it was before the opening.</source>
        <translation>程序在打开工程包 %1 的过程中结束。%2 中的场景布局已恢复为打开之前的样子。</translation>
    </message>
    <message>
        <source>The program ended just after the package %1 was opened: the meeting in %2 is the one the package holds.</source>
        <translation>程序在工程包 %1 刚打开完成后结束：%2 中的会议即该工程包中的会议。</translation>
    </message>
    <message>
        <source>The program ended just after the package %1 was opened: the scene layout in %2 is the one the package holds.</source>
        <translation>程序在工程包 %1 刚打开完成后结束：%2 中的场景布局即该工程包中的场景布局。</translation>
    </message>
    <message>
        <source>The program ended while the package %1 was being opened into %2, and the folder could not be put back whole as it was before. The earlier files that did not go back are kept in %3; the others are back in %2.</source>
        <translation>程序在将工程包 %1 打开到 %2 的过程中结束，该文件夹未能完整恢复为之前的样子。未能放回的原有文件保存在 %3 中；其余文件已放回 %2。</translation>
    </message>
    <message>
        <source>Open cut short</source>
        <translation>打开被中断</translation>
    </message>
    <message>
        <source>Its %1 is not a file.</source>
        <translation>其中的 %1 不是文件。</translation>
    </message>
    <message>
        <source>Its %1 cannot be read as a project database: %2</source>
        <translation>其中的 %1 无法作为工程数据库读取：%2</translation>
    </message>
    <message>
        <source>Its %1 is a database, but it holds none of a project&apos;s tables.</source>
        <translation>其中的 %1 是数据库，但不含任何工程表。</translation>
    </message>
    <message>
        <source>The package %1 holds two records named %2; it is damaged.</source>
        <translation>工程包 %1 中有两条名为 %2 的记录；工程包已损坏。</translation>
    </message>
    <message numerus="yes">
        <source>%n entries skipped, their names would have led outside the folder.</source>
        <translation>
            <numerusform>已跳过 %n 个条目，其名称会指向文件夹之外。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries skipped, their names are those the program keeps for its own records in a working folder.</source>
        <translation>
            <numerusform>已跳过 %n 个条目，其名称是程序在工作文件夹中为自身记录保留的名称。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries skipped, their names are too long or too deep for the disk.</source>
        <translation>
            <numerusform>已跳过 %n 个条目，其名称对磁盘而言过长或层级过深。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries skipped, a file of the package stands where their folder must be.</source>
        <translation>
            <numerusform>已跳过 %n 个条目，工程包中的一个文件占据了其文件夹应在的位置。</numerusform>
        </translation>
    </message>
    <message>
        <source>The package %1 was opened; %2</source>
        <translation>已打开工程包 %1；%2</translation>
    </message>
    <message>
        <source>It could not be set aside and was left as it is.</source>
        <translation>它无法移到一旁，已保持原样。</translation>
    </message>
    <message>
        <source>It was set aside as %1.</source>
        <translation>它已被移到一旁，保存为 %1。</translation>
    </message>
    <message>
        <source>An opening of a package was cut short when the program ended, and its record %1 %2 Nothing it names was moved or deleted; the working folders in %3 may be incomplete. %4</source>
        <translation>程序结束时一次工程包的打开被中断，其记录 %1 %2 记录中指定的内容均未移动或删除；%3 中的工作文件夹可能不完整。%4</translation>
    </message>
    <message>
        <source>is not a plain file.</source>
        <translation>不是普通文件。</translation>
    </message>
    <message>
        <source>is larger than any such record can be (%1 bytes).</source>
        <translation>大于此类记录可能的大小（%1 字节）。</translation>
    </message>
    <message>
        <source>names places outside the working folders.</source>
        <translation>指向工作文件夹之外的位置。</translation>
    </message>
    <message>
        <source>names %1, which is a link or not a folder.</source>
        <translation>指向 %1，它是链接或不是文件夹。</translation>
    </message>
    <message>
        <source>Writing the package...</source>
        <translation>正在写入工程包...</translation>
    </message>
    <message>
        <source>Reading the package...</source>
        <translation>正在读取工程包...</translation>
    </message>
    <message>
        <source>Setting the earlier files aside...</source>
        <translation>正在将原有文件移到一旁...</translation>
    </message>
    <message>
        <source>Moving the package&apos;s files in...</source>
        <translation>正在移入工程包的文件...</translation>
    </message>
    <message>
        <source>Removing the earlier files...</source>
        <translation>正在删除原有文件...</translation>
    </message>
    <message>
        <source>Putting the earlier files back...</source>
        <translation>正在放回原有文件...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The operator&apos;s program of a digital conference system: lay out the meeting hall, prepare meetings and run the conference host.</source>
        <translation>数字会议系统的操作程序：布置会场，准备会议，控制会议主机。</translation>
    </message>
    <message>
        <source>A project to open: a meeting (.kel) or a scene layout (.Ikel).</source>
        <translation>要打开的工程：会议工程（.kel）或会场布局工程（.Ikel）。</translation>
    </message>
    <message>
        <source>Only one project can be opened at a time.</source>
        <translation>一次只能打开一个工程。</translation>
    </message>
    <message>
        <source>Try &apos;kel --help&apos; for the options.</source>
        <translation>用 &apos;kel --help&apos; 查看选项。</translation>
    </message>
</context>
<context>
    <name>HostDialogs</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>HostStartedRun</name>
    <message>
        <source>The host started the %1. No meeting page has a button for the %1, so it is counted with the host settings and its result is titled &quot;%2&quot;.</source>
        <translation>主机开始了%1。没有会议页面带有%1按钮，因此按主机设置计数，其结果的标题为“%2”。</translation>
    </message>
    <message>
        <source>The host started the %1. It is counted on the page &quot;%2&quot; with the settings of the page&apos;s button for the %1, which stops it.</source>
        <translation>主机开始了%1。它在页面“%2”上按该页面%1按钮的设置计数，可用该按钮停止。</translation>
    </message>
    <message>
        <source>Started at the host</source>
        <translation>由主机开始</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>No temporary folder for the ini file: %1</source>
        <translation>无法为 ini 文件创建临时文件夹：%1</translation>
    </message>
    <message>
        <source>The ini file cannot be made in %1: %2</source>
        <translation>无法在 %1 中生成 ini 文件：%2</translation>
    </message>
    <message>
        <source>The ini file cannot be made in %1.</source>
        <translation>无法在 %1 中生成 ini 文件。</translation>
    </message>
    <message>
        <source>The ini file made cannot be read back.</source>
        <translation>生成的 ini 文件无法读回。</translation>
    </message>
    <message>
        <source>The ini file made in %1 does not read back as it was set; the disk may be full.</source>
        <translation>在 %1 中生成的 ini 文件读回的内容与设置不符，磁盘可能已满。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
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
        <source>There is no scene layout page to load.</source>
        <translation>没有可载入的会场布局页面。</translation>
    </message>
    <message>
        <source>Load the scene layout &quot;%1&quot; into the meeting as its main seat page?</source>
        <translation>是否将会场布局“%1”载入会议，作为主座位页？</translation>
    </message>
    <message numerus="yes">
        <source>The %n item(s) on the main seat page &quot;%1&quot; will be replaced.</source>
        <translation>
            <numerusform>主座位页“%1”上的 %n 个项目将被替换。</numerusform>
        </translation>
    </message>
    <message>
        <source>The meeting has no main seat page: no page will change.</source>
        <translation>会议没有主座位页：不会更改任何页面。</translation>
    </message>
    <message>
        <source>Undo brings back everything &quot;Yes&quot; replaces.</source>
        <translation>选择“是”后，可用“撤销”恢复被替换的全部内容。</translation>
    </message>
    <message>
        <source>The units&apos; names, posts and seat information will be removed; the meeting has no members.</source>
        <translation>各单元的姓名、职位和座位信息将被清空；会议没有与会人员。</translation>
    </message>
    <message numerus="yes">
        <source>All %n member(s) of the meeting and the units&apos; names, posts and seat information will be removed.</source>
        <translation>
            <numerusform>会议的全部 %n 名与会人员以及各单元的姓名、职位和座位信息将被删除。</numerusform>
        </translation>
    </message>
    <message>
        <source>The project %1 was not found.</source>
        <translation>找不到工程 %1。</translation>
    </message>
    <message>
        <source>%1 is not a project: meetings end in .kel and scene layouts in .Ikel.</source>
        <translation>%1 不是工程文件：会议工程以 .kel 结尾，会场布局工程以 .Ikel 结尾。</translation>
    </message>
    <message>
        <source>Data folders</source>
        <translation>数据文件夹</translation>
    </message>
    <message>
        <source>Neither the program&apos;s folder %1 nor your own folders %2 and %3 can be written. Nothing you change will be kept.</source>
        <translation>程序文件夹 %1 和您自己的文件夹 %2、%3 都无法写入。您所做的任何修改都不会被保存。</translation>
    </message>
    <message>
        <source>The program&apos;s folder %1 cannot be written, so your work is kept in your own folders:
scene layout, meeting project and working files in %2,
settings in %3.</source>
        <translation>程序文件夹 %1 无法写入，因此您的工作保存在您自己的文件夹中：
会场布局、会议工程和工作文件在 %2，
设置在 %3。</translation>
    </message>
    <message>
        <source>KEL Project(*.Ikel)</source>
        <translation>KEL 工程(*.Ikel)</translation>
    </message>
    <message>
        <source>KEL Project(*.kel)</source>
        <translation>KEL 工程(*.kel)</translation>
    </message>
    <message>
        <source>Package %1 opened.</source>
        <translation>工程包 %1 已打开。</translation>
    </message>
    <message>
        <source>Saved to %1.</source>
        <translation>已保存到 %1。</translation>
    </message>
    <message>
        <source>Saved to %1 and packed into %2.</source>
        <translation>已保存到 %1，并打包到 %2。</translation>
    </message>
    <message>
        <source>Saved to %1; the package %2 was not written.</source>
        <translation>已保存到 %1；工程包 %2 未写入。</translation>
    </message>
    <message>
        <source>Package written to %1.</source>
        <translation>工程包已写入 %1。</translation>
    </message>
    <message>
        <source>The host was asked to keep its settings.</source>
        <translation>已请求主机保存其设置。</translation>
    </message>
    <message>
        <source>The host was not asked to keep its settings: it is not connected.</source>
        <translation>未请求主机保存设置：主机未连接。</translation>
    </message>
    <message>
        <source>The program is installed for every user of this computer, its data in %1, so your work is kept in your own folders:
scene layout, meeting project and working files in %2,
settings in %3.</source>
        <translation>程序已为本计算机的所有用户安装，其数据在 %1，因此您的工作保存在您自己的文件夹中：
会场布局、会议工程和工作文件在 %2，
设置在 %3。</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>%1 is no longer there.</source>
        <translation>%1 已不存在。</translation>
    </message>
    <message>
        <source>(none yet)</source>
        <translation>（暂无）</translation>
    </message>
    <message>
        <source>Recent Projects</source>
        <translation>最近的工程</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>Stop Sign-in</source>
        <translation>停止签到</translation>
    </message>
    <message>
        <source>Stop Elect</source>
        <translation>停止选举</translation>
    </message>
    <message>
        <source>Stop Rate</source>
        <translation>停止评议</translation>
    </message>
    <message>
        <source>Stop Vote</source>
        <translation>停止表决</translation>
    </message>
    <message>
        <source>Run[&amp;R]</source>
        <translation>运行[&amp;R]</translation>
    </message>
    <message>
        <source>No run buttons on this page</source>
        <translation>本页没有运行按钮</translation>
    </message>
    <message>
        <source>This page has no run button %1.</source>
        <translation>本页没有第 %1 个运行按钮。</translation>
    </message>
    <message>
        <source>Type a zoom from %1% to %2%; the page stays as it is.</source>
        <translation>请输入 %1% 到 %2% 之间的缩放比例；页面保持不变。</translation>
    </message>
    <message>
        <source>(not saved into the package)</source>
        <translation>（未存入工程包）</translation>
    </message>
    <message numerus="yes">
        <source>Checking the units: %1 of %2, about %n minute(s) left</source>
        <translation>
            <numerusform>正在检测单元：%1 / %2，约剩 %n 分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Checking the units: %1 of %2, about %n second(s) left</source>
        <translation>
            <numerusform>正在检测单元：%1 / %2，约剩 %n 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking the units: %1 of %2</source>
        <translation>正在检测单元：%1 / %2</translation>
    </message>
    <message>
        <source>Saved to %1. The package %2 was not written: Save writes only into a package opened in this run; Save As writes into any.</source>
        <translation>已保存到 %1。工程包 %2 未写入：“保存”只写入本次运行中打开的工程包；“另存为”可写入任意工程包。</translation>
    </message>
    <message>
        <source>The package %1 was not opened, and the working scene layout was left as it was:

%2</source>
        <translation>未打开工程包 %1，当前的场景布局保持原样：

%2</translation>
    </message>
    <message>
        <source>The package %1 was not opened, and the working meeting was left as it was:

%2</source>
        <translation>未打开工程包 %1，当前的会议保持原样：

%2</translation>
    </message>
</context>
<context>
    <name>MemberDeletion</name>
    <message>
        <source>Delete Members</source>
        <translation>删除成员</translation>
    </message>
    <message>
        <source>Delete the member %1?</source>
        <translation>删除成员 %1？</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n member(s)?</source>
        <translation>
            <numerusform>删除 %n 名成员？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them sit on seats whose sign-in or vote of this meeting&apos;s runs is recorded; their names leave the results of the runs still to come.</source>
        <translation>
            <numerusform>其中 %n 名成员所在座位已有本次会议的签到或表决记录；之后的签到和表决结果中将不再有他们的姓名。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them are bound to seats, which become free.</source>
        <translation>
            <numerusform>其中 %n 名成员已绑定座位，这些座位将被空出。</numerusform>
        </translation>
    </message>
    <message>
        <source>Their photo files stay in the photo folder; Undo brings the members back on their seats.</source>
        <translation>他们的照片文件保留在照片文件夹中；撤销可将这些成员恢复到原座位。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message numerus="yes">
        <source>%n member(s) deleted, their seats freed; their photo files stay in the photo folder. Undo brings them back.</source>
        <translation>
            <numerusform>已删除 %n 名成员，其座位已空出；照片文件保留在照片文件夹中。撤销可恢复这些成员。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The member list holds %n member(s).</source>
        <translation>
            <numerusform>成员列表现有 %n 名成员。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MemberPhotoCopies</name>
    <message>
        <source>Copying the pictures into the photo folder</source>
        <translation>正在将图片复制到照片文件夹</translation>
    </message>
    <message>
        <source>Naming the photos in the photo folder</source>
        <translation>正在为照片文件夹中的照片命名</translation>
    </message>
    <message>
        <source>Adding the members</source>
        <translation>正在添加成员</translation>
    </message>
    <message>
        <source>Showing the members on their seats</source>
        <translation>正在座位上显示成员</translation>
    </message>
</context>
<context>
    <name>MemberSlices</name>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Taking the members out of the list</source>
        <translation>正在从列表中移除成员</translation>
    </message>
    <message>
        <source>Bringing the members back into the list</source>
        <translation>正在将成员恢复到列表中</translation>
    </message>
</context>
<context>
    <name>MemberStepWords</name>
    <message numerus="yes">
        <source>The member list holds %n member(s).</source>
        <translation>
            <numerusform>人员列表共有 %n 位人员。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more member(s)</source>
        <translation>
            <numerusform>以及另外 %n 位人员</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MyIpPartLineEdit</name>
    <message>
        <source>Each part of an address is a number from 0 to 255</source>
        <translation>地址的每一段都是 0 到 255 之间的数字</translation>
    </message>
</context>
<context>
    <name>MyMacPartLineEdit</name>
    <message>
        <source>Each part of a MAC address is two hexadecimal digits</source>
        <translation>MAC 地址的每一段都是两位十六进制数字</translation>
    </message>
</context>
<context>
    <name>PhotoFolder</name>
    <message numerus="yes">
        <source>%n photo(s) that the saved meeting names were put back into %1</source>
        <translation>
            <numerusform>已将已保存会议所指定的 %n 张照片放回 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) that the saved meeting does not name were taken out of %1</source>
        <translation>
            <numerusform>已将已保存会议未指定的 %n 张照片从 %1 中移出</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was not played (%2) and could not be moved aside</source>
        <translation>%1 未执行（%2），且无法移到一旁</translation>
    </message>
    <message>
        <source>%1 was not played (%2); it was moved to %3 with what it held</source>
        <translation>%1 未执行（%2）；它已连同其内容移至 %3</translation>
    </message>
    <message>
        <source>Photo folder</source>
        <translation>照片文件夹</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>它是符号链接</translation>
    </message>
    <message>
        <source>it is not a plain folder</source>
        <translation>它不是普通文件夹</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>它大于 %1 MB</translation>
    </message>
    <message>
        <source>it names a file outside the photo folders</source>
        <translation>它指向照片文件夹之外的文件</translation>
    </message>
    <message>
        <source>Putting the photos back...</source>
        <translation>正在放回照片...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Button</source>
        <translation>按钮</translation>
    </message>
    <message>
        <source>Sign-in Information Chart</source>
        <translation>签到信息表</translation>
    </message>
    <message>
        <source> per</source>
        <translation> 人</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>时间：</translation>
    </message>
    <message>
        <source>Due: </source>
        <translation>应到： </translation>
    </message>
    <message>
        <source>Arrival: </source>
        <translation>已到： </translation>
    </message>
    <message>
        <source>Non-arrival: </source>
        <translation>未到： </translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>已到</translation>
    </message>
    <message>
        <source>Non-Arrival</source>
        <translation>未到</translation>
    </message>
    <message>
        <source>Vote</source>
        <translation>表决</translation>
    </message>
    <message>
        <source>All Vote: </source>
        <translation>应表决： </translation>
    </message>
    <message>
        <source>Voted: </source>
        <translation>已表决： </translation>
    </message>
    <message>
        <source>Un-Vote: </source>
        <translation>未表决： </translation>
    </message>
    <message>
        <source>Election</source>
        <translation>选举</translation>
    </message>
    <message>
        <source>All Elect: </source>
        <translation>应选举： </translation>
    </message>
    <message>
        <source>Elected: </source>
        <translation>已选举： </translation>
    </message>
    <message>
        <source>Un-Elect: </source>
        <translation>未选举： </translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation>评议</translation>
    </message>
    <message>
        <source>All Rate: </source>
        <translation>应评议： </translation>
    </message>
    <message>
        <source>Rated: </source>
        <translation>已评议： </translation>
    </message>
    <message>
        <source>Un-Rate: </source>
        <translation>未评议： </translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>: </source>
        <translation>： </translation>
    </message>
    <message>
        <source> tickets</source>
        <translation> 票</translation>
    </message>
    <message>
        <source>Time: </source>
        <translation>时间： </translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>匿名</translation>
    </message>
    <message>
        <source>Not Voted</source>
        <translation>未表决</translation>
    </message>
    <message>
        <source>宋体</source>
        <translation>宋体</translation>
    </message>
    <message>
        <source>Set Text</source>
        <translation>设置文本</translation>
    </message>
    <message>
        <source>Counted at seats without a member (not listed by name): %1 per</source>
        <translation>其中无成员座位（未列姓名）：%1 人</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>全部保存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>全部是(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>全部否(&amp;O)</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>放弃</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>恢复默认</translation>
    </message>
</context>
<context>
    <name>QtColorPropertyManager</name>
    <message>
        <source>Red</source>
        <translation>红</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>透明度</translation>
    </message>
</context>
<context>
    <name>QtSettingsEditWidget</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>QtTreePropertyBrowser</name>
    <message>
        <source>属性</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>值</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
</context>
<context>
    <name>ResultsBeforeOpen</name>
    <message>
        <source> (still running: what it receives after the open joins no record)</source>
        <translation>（仍在进行：打开后收到的内容不会计入任何记录）</translation>
    </message>
    <message>
        <source> (not yet stored in project.db)</source>
        <translation>（尚未存入 project.db）</translation>
    </message>
    <message>
        <source> (cut short before its stop)</source>
        <translation>（在停止前被中断）</translation>
    </message>
    <message>
        <source> (its figures failed their check)</source>
        <translation>（其数据未通过核查）</translation>
    </message>
    <message>
        <source>Results in no package</source>
        <translation>未保存到任何工程包的结果</translation>
    </message>
    <message numerus="yes">
        <source>The working meeting holds %n result(s) that no package holds yet. Opening %1 replaces the working meeting, and they would be lost with it:</source>
        <translation>
            <numerusform>当前会议中有 %n 个结果尚未保存到任何工程包。打开 %1 将替换当前会议，这些结果也会随之丢失：</numerusform>
        </translation>
    </message>
    <message>
        <source>Save into %1</source>
        <translation>保存到 %1</translation>
    </message>
    <message>
        <source>Save as Package...</source>
        <translation>另存为工程包...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>导出...</translation>
    </message>
    <message>
        <source>Drop Them</source>
        <translation>放弃这些结果</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>%1 is the package being opened; saving into it would replace it. Nothing was saved or opened.</source>
        <translation>%1 是正要打开的工程包，保存到其中会将其替换。未保存也未打开任何内容。</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>导出结果</translation>
    </message>
    <message>
        <source>The results could not be exported to %1: %2
Nothing was opened.</source>
        <translation>结果未能导出到 %1：%2
未打开任何内容。</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s) exported to %1.</source>
        <translation>
            <numerusform>已将 %n 个结果导出到 %1。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunButtonItem</name>
    <message>
        <source>sign-in</source>
        <translation>签到</translation>
    </message>
    <message>
        <source>election</source>
        <translation>选举</translation>
    </message>
    <message>
        <source>rating</source>
        <translation>评议</translation>
    </message>
    <message>
        <source>vote</source>
        <translation>表决</translation>
    </message>
    <message>
        <source>The sign-in was not started: a vote, election or rating is running. Stop it first.</source>
        <translation>签到未开始：表决、选举或评议正在进行，请先停止。</translation>
    </message>
    <message>
        <source>The %1 was not started: a sign-in is running. Stop it first.</source>
        <translation>%1未开始：签到正在进行，请先停止。</translation>
    </message>
    <message>
        <source>The %1 was not started: the run another button started is still going. Stop it with that button first.</source>
        <translation>%1未开始：另一个按钮启动的进程仍在进行，请先用该按钮停止它。</translation>
    </message>
    <message>
        <source>The %1 was not started: the host has not answered the start another run button sent. Press that button again to send its start once more and free the buttons, or wait for the host&apos;s answer.</source>
        <translation>%1未开始：主机尚未应答另一个运行按钮发出的开始命令。再按一次该按钮可重新发送开始命令并释放其他按钮，或等待主机应答。</translation>
    </message>
    <message>
        <source>The stop of the %1 was not sent: there is no link to the host %2.</source>
        <translation>%1的停止命令未发送：与主机 %2 没有连接。</translation>
    </message>
    <message>
        <source>The %1 was not started: there is no link to the host %2.</source>
        <translation>%1未开始：与主机 %2 没有连接。</translation>
    </message>
    <message>
        <source>The stop of the %1 was sent to the host %2.</source>
        <translation>%1的停止命令已发送到主机 %2。</translation>
    </message>
    <message>
        <source>The start of the %1 was sent to the host %2.</source>
        <translation>%1的开始命令已发送到主机 %2。</translation>
    </message>
    <message>
        <source>The result of an earlier run still waits to be stored in the project; it is kept until then.</source>
        <translation>之前一次进程的结果仍在等待存入工程，存入之前会一直保留。</translation>
    </message>
</context>
<context>
    <name>RunJournal</name>
    <message>
        <source>Run journal</source>
        <translation>运行日志</translation>
    </message>
    <message>
        <source>The run journal %1 cannot be written: %2
The run goes on, but what it receives is kept in memory only: should the program end before the run&apos;s record is stored, the run is lost. Writing the journal is tried again every second.</source>
        <translation>无法写入运行日志 %1：%2
运行继续进行，但收到的内容只保存在内存中：如果程序在该运行的记录存储之前结束，该运行将会丢失。程序每秒重试写入一次运行日志。</translation>
    </message>
    <message>
        <source>There is no meeting project folder.</source>
        <translation>没有会议工程文件夹。</translation>
    </message>
    <message>
        <source>an earlier journal is in its place and cannot be moved (%1)</source>
        <translation>该位置已有一个较早的日志，且无法移走（%1）</translation>
    </message>
    <message>
        <source>An earlier run journal that is not this meeting&apos;s was moved to %1.</source>
        <translation>一个不属于本会议的较早运行日志已移至 %1。</translation>
    </message>
    <message>
        <source>the room a run needs could not be taken on the disk</source>
        <translation>磁盘上无法预留运行所需的空间</translation>
    </message>
    <message>
        <source>the journal is not open</source>
        <translation>日志未打开</translation>
    </message>
    <message>
        <source>The run journal %1 is written again: it holds what the open runs received.</source>
        <translation>运行日志 %1 已恢复写入：其中保存了进行中的运行已收到的内容。</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 不是文件</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>它不是文件</translation>
    </message>
    <message>
        <source>every run it may hold</source>
        <translation>其中可能保存的所有运行</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>文件为空</translation>
    </message>
    <message>
        <source>the file is damaged: %1</source>
        <translation>文件已损坏：%1</translation>
    </message>
    <message>
        <source>it has no table of runs</source>
        <translation>其中没有运行表</translation>
    </message>
    <message>
        <source>the meeting project it belongs to</source>
        <translation>其所属的会议工程</translation>
    </message>
    <message>
        <source>it has no table of seats</source>
        <translation>其中没有座位表</translation>
    </message>
    <message>
        <source>the seats of the sign-in started at %1, so its names</source>
        <translation>开始于 %1 的签到的座位，因而缺少其名单</translation>
    </message>
    <message>
        <source>the seats of the vote started at %1, so its names</source>
        <translation>开始于 %1 的表决的座位，因而缺少其名单</translation>
    </message>
    <message>
        <source>the seats of a run cannot be read</source>
        <translation>无法读取某次运行的座位</translation>
    </message>
    <message>
        <source>the disk holds %1 KiB free, less than the %2 KiB the run&apos;s journal needs beside the %3 KiB its record needs when it is stored; the journal takes none of it</source>
        <translation>磁盘仅剩 %1 KiB 可用空间，少于运行日志所需的 %2 KiB 加上存储该运行记录所需的 %3 KiB；运行日志不占用其中任何空间</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of a kind the program does not know</source>
        <translation>
            <numerusform>%n 行属于程序不认识的类型</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it holds %n row(s) of a kind the program does not know</source>
        <translation>
            <numerusform>其中有 %n 行属于程序不认识的类型</numerusform>
        </translation>
    </message>
    <message>
        <source>it holds the run started at %1 more than once; it was taken once</source>
        <translation>其中多次记录了开始于 %1 的运行；该运行只取用了一次</translation>
    </message>
    <message numerus="yes">
        <source>any run after the %n run(s) it could read</source>
        <translation>
            <numerusform>已读取的 %n 个运行之后的所有运行</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunRecordStore</name>
    <message>
        <source>The sign-in started at %1 is stored in %2.</source>
        <translation>签到（开始于 %1）已存入 %2。</translation>
    </message>
    <message>
        <source>The vote started at %1 is stored in %2.</source>
        <translation>表决（开始于 %1）已存入 %2。</translation>
    </message>
    <message>
        <source>There is no meeting project folder.</source>
        <translation>没有会议工程文件夹。</translation>
    </message>
    <message>
        <source>The result of the run started at %1 could not be written to %2: %3
It is kept in memory and in the run journal; writing it is tried again every second, and saving the project stores it too.</source>
        <translation>开始于 %1 的运行结果未能写入 %2：%3
结果保留在内存和运行日志中；程序每秒重试写入一次，保存工程时也会将其存储。</translation>
    </message>
    <message>
        <source>Result not stored</source>
        <translation>结果未存储</translation>
    </message>
    <message>
        <source>Result stored</source>
        <translation>结果已存储</translation>
    </message>
    <message>
        <source>The result of the run started at %1 is now written to %2.</source>
        <translation>开始于 %1 的运行结果现已写入 %2。</translation>
    </message>
    <message>
        <source>They could not be written to %1 yet (%2); writing is tried again every second, and saving the project stores them too.</source>
        <translation>这些结果暂时未能写入 %1（%2）；程序每秒重试写入一次，保存工程时也会将其存储。</translation>
    </message>
    <message>
        <source>Results recovered</source>
        <translation>结果已恢复</translation>
    </message>
    <message>
        <source>the sign-in started at %1</source>
        <translation>开始于 %1 的签到</translation>
    </message>
    <message>
        <source>the election started at %1</source>
        <translation>开始于 %1 的选举</translation>
    </message>
    <message>
        <source>the rating started at %1</source>
        <translation>开始于 %1 的评议</translation>
    </message>
    <message>
        <source>the vote started at %1</source>
        <translation>开始于 %1 的表决</translation>
    </message>
    <message>
        <source>its start time &quot;%1&quot; is no time</source>
        <translation>其开始时间“%1”不是有效时间</translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) that no tally holds</source>
        <translation>
            <numerusform>%n 个任何计数都不会出现的值</numerusform>
        </translation>
    </message>
    <message>
        <source>its seats could not be read</source>
        <translation>无法读取其座位</translation>
    </message>
    <message>
        <source>%1 due</source>
        <translation>应到 %1</translation>
    </message>
    <message>
        <source>%1 signed in of %2 due, with %3 seats reported</source>
        <translation>应到 %2，已签到 %1，而上报的座位为 %3 个</translation>
    </message>
    <message>
        <source>vote mode %1 is none the program knows</source>
        <translation>表决方式 %1 不是程序所知的方式</translation>
    </message>
    <message>
        <source>%1 voted of %2 due, with %3 seats on a key</source>
        <translation>应投 %2，已投 %1，而按键的座位为 %3 个</translation>
    </message>
    <message>
        <source>key %1 counted %2 times, with %3 seats on it</source>
        <translation>按键 %1 计数 %2 次，而按此键的座位为 %3 个</translation>
    </message>
    <message>
        <source>The result of the run started at %1 could not be written to %2: %3
It is kept in memory only, since the run journal could not be written either: should the program end before the result is stored, it is lost. Writing it is tried again every second, and saving the project stores it too.</source>
        <translation>开始于 %1 的运行结果未能写入 %2：%3
由于运行日志也无法写入，结果只保存在内存中：如果程序在结果存储之前结束，结果将会丢失。程序每秒重试写入一次，保存工程时也会将其存储。</translation>
    </message>
    <message>
        <source>The result of the run started at %1 waits for %2, which a save or another program holds; it is kept in memory and in the run journal until it is stored.</source>
        <translation>开始于 %1 的运行结果正在等待 %2（正被保存操作或其他程序占用）；在存储之前，结果保留在内存和运行日志中。</translation>
    </message>
    <message>
        <source>The result of the run started at %1 waits for %2, which a save or another program holds; it is kept in memory only until it is stored.</source>
        <translation>开始于 %1 的运行结果正在等待 %2（正被保存操作或其他程序占用）；在存储之前，结果只保存在内存中。</translation>
    </message>
    <message>
        <source>The result of the run started at %1 is not stored in %2 yet (%3); it is kept in memory and in the run journal, and storing it is tried again every second.</source>
        <translation>开始于 %1 的运行结果尚未存入 %2（%3）；结果保留在内存和运行日志中，程序每秒重试存储一次。</translation>
    </message>
    <message>
        <source>The result of the run started at %1 is not stored in %2 yet (%3); it is kept in memory only, and storing it is tried again every second.</source>
        <translation>开始于 %1 的运行结果尚未存入 %2（%3）；结果只保存在内存中，程序每秒重试存储一次。</translation>
    </message>
    <message>
        <source>Run journal</source>
        <translation>运行日志</translation>
    </message>
    <message>
        <source>The run journal %1 holds runs of the working meeting and could not be moved to %2 (%3); nothing was opened.</source>
        <translation>运行日志 %1 保存着当前会议的运行，且无法移至 %2（%3）；未打开任何内容。</translation>
    </message>
    <message>
        <source>The run journal of the meeting that was replaced was moved to %1.</source>
        <translation>被替换会议的运行日志已移至 %1。</translation>
    </message>
    <message>
        <source>Run journal set aside</source>
        <translation>运行日志已移走</translation>
    </message>
    <message>
        <source>The run journal %1 belongs to another meeting project, not to the one in %2; its runs were not taken into this meeting&apos;s results. It could not be moved aside (%3): move it away by hand before the next run.</source>
        <translation>运行日志 %1 属于另一个会议工程，而不是 %2 中的工程；其中的运行未加入本会议的结果。该日志无法移走（%3）：请在下次运行前手动将其移走。</translation>
    </message>
    <message>
        <source>The run journal %1 belongs to another meeting project, not to the one in %2; its runs were not taken into this meeting&apos;s results. It was moved to %3; nothing was deleted.</source>
        <translation>运行日志 %1 属于另一个会议工程，而不是 %2 中的工程；其中的运行未加入本会议的结果。该日志已移至 %3，未删除任何内容。</translation>
    </message>
    <message>
        <source>The run journal %1 could not be read whole (%2), and it could not be moved aside (%3). Nothing was taken from it; move it away by hand before the next run.</source>
        <translation>运行日志 %1 无法完整读取（%2），且无法移走（%3）。未从中取出任何内容；请在下次运行前手动将其移走。</translation>
    </message>
    <message>
        <source>the meeting project it belongs to could not be read</source>
        <translation>无法读取其所属的会议工程</translation>
    </message>
    <message>
        <source>, cut short before its stop (marked as interrupted)</source>
        <translation>，在停止前被中断（已标记为中断）</translation>
    </message>
    <message>
        <source>, whose figures fail the check (%1): kept, marked as failing it</source>
        <translation>，其数据未通过核查（%1）：已保留，并标记为未通过核查</translation>
    </message>
    <message numerus="yes">
        <source>The run journal held %n run(s) whose result was not stored yet; what it held is now in the results:</source>
        <translation>
            <numerusform>运行日志中保存着 %n 个结果尚未存储的运行；其内容现已加入结果：</numerusform>
        </translation>
    </message>
    <message>
        <source>The run journal %1 could not be read whole (%2). It was moved to %3; nothing was deleted.</source>
        <translation>运行日志 %1 无法完整读取（%2）。该日志已移至 %3，未删除任何内容。</translation>
    </message>
    <message>
        <source>Not recovered: %1.</source>
        <translation>未能恢复：%1。</translation>
    </message>
    <message>
        <source>Run not counted</source>
        <translation>未计数</translation>
    </message>
</context>
<context>
    <name>SafeFileWriter</name>
    <message>
        <source>The file written does not read back as it was given.</source>
        <translation>写入的文件读回的内容与给定的不符。</translation>
    </message>
    <message>
        <source>%1 of %2 bytes reached the disk.</source>
        <translation>%2 字节中只有 %1 字节写入了磁盘。</translation>
    </message>
</context>
<context>
    <name>SeatIdGuard</name>
    <message>
        <source>Seat ID %1 already belongs to another seat. Take it? The other seat is left without an ID.</source>
        <translation>座位 ID %1 已属于另一个座位。要占用它吗？另一个座位将没有 ID。</translation>
    </message>
    <message>
        <source>Take ID</source>
        <translation>占用此 ID</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Seat IDs %1 already belong to %2 other seats. Take them? Those seats are left without an ID.</source>
        <translation>座位 ID %1 已属于另外 %2 个座位。要占用它们吗？这些座位将没有 ID。</translation>
    </message>
    <message>
        <source>Take IDs</source>
        <translation>占用这些 ID</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Already running</source>
        <translation>已在运行</translation>
    </message>
    <message>
        <source>Another kel is at work in the folder %1 and did not answer. This start ends; nothing was changed in that folder.</source>
        <translation>另一个 kel 正在文件夹 %1 中工作，且没有应答。本次启动结束；该文件夹中没有任何改动。</translation>
    </message>
    <message>
        <source>Another kel is at work in the folder %1 and did not answer, so %2 was not opened. Nothing was changed in that folder.</source>
        <translation>另一个 kel 正在文件夹 %1 中工作，且没有应答，因此未打开 %2。该文件夹中没有任何改动。</translation>
    </message>
</context>
<context>
    <name>UnreadableDatabase</name>
    <message>
        <source>the file is damaged: %1</source>
        <translation>文件已损坏：%1</translation>
    </message>
    <message>
        <source>the table %1 is missing and cannot be made (a %2 has its name)</source>
        <translation>缺少数据表 %1 且无法创建（已有一个 %2 使用了该名称）</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>它不是文件</translation>
    </message>
    <message>
        <source>Unreadable project file</source>
        <translation>无法读取的工程文件</translation>
    </message>
    <message>
        <source>The file %1 cannot be read as a project database (%2), and it could not be moved to %3. Close the program and move it away by hand before saving, or it will be replaced.</source>
        <translation>无法将文件 %1 作为工程数据库读取（%2），也无法将其移动到 %3。请关闭程序，并在保存之前手动将其移走，否则它将被替换。</translation>
    </message>
    <message>
        <source>The file %1 cannot be read as a project database (%2).

It was moved to %3 and a new, empty database was made in its place; nothing was deleted.</source>
        <translation>无法将文件 %1 作为工程数据库读取（%2）。

该文件已移动到 %3，并在原位置新建了一个空数据库；没有删除任何内容。</translation>
    </message>
</context>
<context>
    <name>WorkProgress</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Workbook</name>
    <message>
        <source>The workbook is damaged: its sector chains are broken.</source>
        <translation>工作簿已损坏：其扇区链断裂。</translation>
    </message>
    <message>
        <source>The file is not a workbook.</source>
        <translation>该文件不是工作簿。</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>无法读取该文件。</translation>
    </message>
    <message>
        <source>The workbook holds no sheet.</source>
        <translation>工作簿中没有工作表。</translation>
    </message>
    <message>
        <source>The file exists and is not a workbook; it was left as it is.</source>
        <translation>该文件已存在且不是工作簿，已保持原样。</translation>
    </message>
    <message>
        <source>The sheet is larger than a 97-2003 workbook holds.</source>
        <translation>工作表超出了 97-2003 工作簿的容量。</translation>
    </message>
    <message>
        <source>The file cannot be written: %1</source>
        <translation>无法写入文件：%1</translation>
    </message>
    <message>
        <source>The workbook is too large.</source>
        <translation>工作簿太大。</translation>
    </message>
    <message>
        <source>The workbook cannot be opened: it is damaged or not a workbook.</source>
        <translation>无法打开工作簿：文件已损坏或不是工作簿。</translation>
    </message>
    <message>
        <source>A sheet of the workbook cannot be read.</source>
        <translation>无法读取工作簿中的一个工作表。</translation>
    </message>
    <message>
        <source>The workbook lacks its part %1.</source>
        <translation>工作簿缺少部件 %1。</translation>
    </message>
    <message>
        <source>The workbook&apos;s part %1 cannot be read.</source>
        <translation>无法读取工作簿的部件 %1。</translation>
    </message>
    <message>
        <source>The workbook&apos;s part %1 is damaged.</source>
        <translation>工作簿的部件 %1 已损坏。</translation>
    </message>
    <message>
        <source>The workbook&apos;s part %1 is too large.</source>
        <translation>工作簿的部件 %1 太大。</translation>
    </message>
    <message>
        <source>The workbook&apos;s part %1 is not well-formed.</source>
        <translation>工作簿的部件 %1 格式不正确。</translation>
    </message>
    <message>
        <source>The workbook holds too many texts.</source>
        <translation>工作簿中的文本太多。</translation>
    </message>
    <message>
        <source>The sheet %1 names a row outside the sheet.</source>
        <translation>工作表 %1 引用了表外的行。</translation>
    </message>
    <message>
        <source>The sheet %1 names a cell outside the sheet.</source>
        <translation>工作表 %1 引用了表外的单元格。</translation>
    </message>
    <message>
        <source>The sheet %1 names a text the workbook does not hold.</source>
        <translation>工作表 %1 引用了工作簿中不存在的文本。</translation>
    </message>
    <message>
        <source>The workbook cannot be written: %1</source>
        <translation>无法写入工作簿：%1</translation>
    </message>
    <message>
        <source>The workbook cannot be written.</source>
        <translation>无法写入工作簿。</translation>
    </message>
    <message>
        <source>The sheet name &quot;%1&quot; cannot be used in a workbook.</source>
        <translation>工作表名“%1”不能用于工作簿。</translation>
    </message>
    <message>
        <source>The workbook holds more than %L1 cells; it is not read.</source>
        <translation>工作簿的单元格超过 %L1 个，未读取。</translation>
    </message>
    <message>
        <source>formulas</source>
        <translation>公式</translation>
    </message>
    <message>
        <source>number and date formats</source>
        <translation>数字和日期格式</translation>
    </message>
    <message>
        <source>fonts, fills, borders or alignment</source>
        <translation>字体、填充、边框或对齐方式</translation>
    </message>
    <message>
        <source>column widths</source>
        <translation>列宽</translation>
    </message>
    <message>
        <source>pictures, charts or comments</source>
        <translation>图片、图表或批注</translation>
    </message>
    <message>
        <source>chart or macro sheets</source>
        <translation>图表或宏工作表</translation>
    </message>
    <message>
        <source>named ranges</source>
        <translation>命名区域</translation>
    </message>
    <message>
        <source>conditional formats, validation or links</source>
        <translation>条件格式、数据验证或超链接</translation>
    </message>
    <message>
        <source>The workbook made does not read back: %1</source>
        <translation>生成的工作簿无法读回：%1</translation>
    </message>
    <message>
        <source>The workbook made does not read back as it was given; nothing was written.</source>
        <translation>生成的工作簿读回后与原内容不符，未写入任何内容。</translation>
    </message>
    <message>
        <source>The workbook is of an older format than 97-2003 and cannot be read; save it again as a 97-2003 or .xlsx workbook.</source>
        <translation>工作簿的格式早于 97-2003，无法读取；请另存为 97-2003 或 .xlsx 工作簿。</translation>
    </message>
    <message>
        <source>The workbook is protected by a password and cannot be read.</source>
        <translation>工作簿受密码保护，无法读取。</translation>
    </message>
    <message>
        <source>The workbook&apos;s shared texts are damaged.</source>
        <translation>工作簿的共享文本已损坏。</translation>
    </message>
    <message>
        <source>The sheet %1 holds a damaged cell.</source>
        <translation>工作表 %1 含有损坏的单元格。</translation>
    </message>
    <message>
        <source>The sheet %1 has cells beyond row %L2 or column %L3; no sheet that large is read.</source>
        <translation>工作表 %1 含有超出第 %L2 行或第 %L3 列的单元格；不读取如此大的工作表。</translation>
    </message>
    <message>
        <source>The reading of the workbook was cancelled.</source>
        <translation>已取消读取工作簿。</translation>
    </message>
    <message>
        <source>The file cannot be written: %1. The file already there was kept as it was.</source>
        <translation>无法写入文件：%1。原有的文件已原样保留。</translation>
    </message>
    <message>
        <source>sheet or workbook protection</source>
        <translation>工作表或工作簿保护</translation>
    </message>
    <message>
        <source>tab colours</source>
        <translation>工作表标签颜色</translation>
    </message>
    <message>
        <source>document properties</source>
        <translation>文档属性</translation>
    </message>
</context>
<context>
    <name>WorkbookOpening</name>
    <message>
        <source>Reading the workbook %1 ...</source>
        <translation>正在读取工作簿 %1 ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>读取</translation>
    </message>
</context>
</TS>
