<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>DlgMoreType</name>
    <message><source>More</source><translation>更多</translation></message>
    <message><source>BarCode</source><translation>条形码</translation></message>
    <message><source>Confirm</source><translation>确定</translation></message>
    <message><source>Cancel</source><translation>取消</translation></message>
</context>
<context>
    <name>RichTextItem</name>
    <message><source>&lt;p&gt;&lt;span style="font-size: %1px;"&gt;Please Input Content&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style="font-size: %1px;"&gt;Rich Text Editor&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style="font-size: %1px;"&gt;Double Click Input&lt;/span&gt;&lt;/p&gt;</source><translation>&lt;p&gt;&lt;span style="font-size: %1px;"&gt;请输入内容&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style="font-size: %1px;"&gt;富文本编辑器&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;span style="font-size: %1px;"&gt;双击输入&lt;/span&gt;&lt;/p&gt;</translation></message>
</context>
<context><name>CenterTabWidget</name>
<message><source>Startup Page</source><translation>启动页</translation></message>
</context>
<context><name>MainWidget</name>
    <message><source>Restart the software to take effect!</source><translation>重启软件后生效！</translation></message>
<message><source>Please Input Content</source><translation>请输入内容</translation></message>
<message><source>Startup Page</source><translation>启动页</translation></message>
<message><source>MainWidget</source><translation>主窗口</translation></message>
<message><source>New Label Template</source><translation>新建标签模板</translation></message>
</context>
<context><name>NullProWidget</name>
<message><source>Unselected Project</source><translation>未选择项目</translation></message>
<message><source>Select one or more items on the design surface</source><translation>请在设计区选择一个或多个项目</translation></message>
</context>
<context><name>main</name>
<message><source>About TESSMOR Label</source><translation>关于 TESSMOR Label</translation></message>
<message><source>TESSMOR Label is made by TESSMOR.</source><translation>TESSMOR Label 由 TESSMOR 出品。</translation></message>
</context>
<context><name>ImageHelper</name>
<message><source>Align</source><translation>对齐</translation></message>
<message><source>Layer</source><translation>图层</translation></message>
<message><source>Top Align</source><translation>顶端对齐</translation></message>
<message><source>Bottom Align</source><translation>底端对齐</translation></message>
<message><source>Left Align</source><translation>左对齐</translation></message>
<message><source>Right Align</source><translation>右对齐</translation></message>
<message><source>Horizontal Align</source><translation>水平居中</translation></message>
<message><source>Vertical Align</source><translation>垂直居中</translation></message>
<message><source>Horizontal Equal</source><translation>水平等间距</translation></message>
<message><source>Vertical Equal</source><translation>垂直等间距</translation></message>
<message><source>Move To Front</source><translation>上移一层</translation></message>
<message><source>Move To Next</source><translation>下移一层</translation></message>
<message><source>Move To Top</source><translation>置于顶层</translation></message>
<message><source>Move To Bottom</source><translation>置于底层</translation></message>
<message><source>Text Editor</source><translation>文本编辑</translation></message>
<message><source>Lock</source><translation>锁定</translation></message>
<message><source>Unlock</source><translation>解锁</translation></message>
<message><source>Group</source><translation>组合</translation></message>
<message><source>Copy</source><translation>复制</translation></message>
<message><source>Cut</source><translation>剪切</translation></message>
<message><source>Delete</source><translation>删除</translation></message>
<message><source>Paste</source><translation>粘贴</translation></message>
<message><source>Label Setup</source><translation>标签设置</translation></message>
<message><source>Select All</source><translation>全选</translation></message>
<message><source>Fit</source><translation>适应窗口</translation></message>
<message><source>More</source><translation>更多</translation></message>
<message><source>Rectangle</source><translation>矩形</translation></message>
<message><source>Triangle</source><translation>三角形</translation></message>
<message><source>Ellipse</source><translation>椭圆</translation></message>
<message><source>Form</source><translation>表格</translation></message>
<message><source>Line</source><translation>线条</translation></message>
<message><source>Rotate Left</source><translation>向左旋转</translation></message>
<message><source>Rotate 180</source><translation>旋转180°</translation></message>
<message><source>Rotate Right</source><translation>向右旋转</translation></message>
</context>
<context><name>MessageWidget</name>
<message><source>Prompt</source><translation>提示</translation></message>
<message><source>Warning</source><translation>警告</translation></message>
<message><source>Error</source><translation>错误</translation></message>
<message><source>Confirm(Y)</source><translation>确定(Y)</translation></message>
<message><source>Cancel(N)</source><translation>取消(N)</translation></message>
<message><source>Yes(Y)</source><translation>是(Y)</translation></message>
<message><source>No(N)</source><translation>否(N)</translation></message>
<message><source>Cancel(C)</source><translation>取消(C)</translation></message>
</context>
<context><name>ImageItem</name>
<message><source>Save As</source><translation>另存为</translation></message>
</context>
<context><name>MainWidget</name>
<message><source>File already open!</source><translation>文件已打开！</translation></message>
<message><source>File does not exist or path error!</source><translation>文件不存在或路径错误！</translation></message>
<message><source>The file is not a label file!</source><translation>该文件不是标签文件！</translation></message>
<message><source>Open</source><translation>打开</translation></message>
<message><source>Save</source><translation>保存</translation></message>
<message><source>Save As</source><translation>另存为</translation></message>
<message><source>The file could not be saved!</source><translation>文件保存失败！</translation></message>
<message><source>Save As Image</source><translation>另存为图片</translation></message>
<message><source>Save As PDF</source><translation>另存为PDF</translation></message>
<message><source>The file could not be exported!</source><translation>文件导出失败！</translation></message>
<message><source>Do you want to save the file?</source><translation>是否保存文件？</translation></message>
<message><source>Label:</source><translation>标签：</translation></message>
<message><source>Location:</source><translation>位置：</translation></message>
<message><source>File Name:</source><translation>文件名：</translation></message>
<message><source>Printing failed: %1</source><translation>打印失败：%1</translation></message>
</context>
<context><name>ListViewToolButton</name>
<message><source>New</source><translation>新建</translation></message>
<message><source>Open</source><translation>打开</translation></message>
<message><source>Save</source><translation>保存</translation></message>
<message><source>Save As</source><translation>另存为</translation></message>
<message><source>Share</source><translation>分享</translation></message>
<message><source>Recent Open</source><translation>最近打开</translation></message>
<message><source>Print</source><translation>打印</translation></message>
<message><source>Label Setup</source><translation>标签设置</translation></message>
<message><source>Option</source><translation>选项</translation></message>
<message><source>Help</source><translation>帮助</translation></message>
<message><source>Exit</source><translation>退出</translation></message>
<message><source>Label File(*dll)</source><translation>标签文件(*dll)</translation></message>
<message><source>Save As Image(*jpg)</source><translation>另存为图片(*jpg)</translation></message>
<message><source>Save As Image(*png)</source><translation>另存为图片(*png)</translation></message>
<message><source>Save As PDF(*pdf)</source><translation>另存为PDF(*pdf)</translation></message>
<message><source>WeChat</source><translation>微信</translation></message>
<message><source>Help Topics</source><translation>帮助主题</translation></message>
<message><source>Help Feedback</source><translation>帮助反馈</translation></message>
<message><source>Version Update</source><translation>版本更新</translation></message>
<message><source>About TESSMOR Label</source><translation>关于TESSMOR Label</translation></message>
<message><source>Edit</source><translation>编辑</translation></message>
<message><source>Tool</source><translation>工具</translation></message>
<message><source>Arrange</source><translation>排列</translation></message>
<message><source>Database</source><translation>数据库</translation></message>
<message><source>View</source><translation>视图</translation></message>
<message><source>Undo</source><translation>撤销</translation></message>
<message><source>Redo</source><translation>重做</translation></message>
<message><source>Cut</source><translation>剪切</translation></message>
<message><source>Copy</source><translation>复制</translation></message>
<message><source>Paste</source><translation>粘贴</translation></message>
<message><source>Delete</source><translation>删除</translation></message>
<message><source>Text</source><translation>文本</translation></message>
<message><source>BarCode</source><translation>条形码</translation></message>
<message><source>QRCode</source><translation>二维码</translation></message>
<message><source>Image</source><translation>图片</translation></message>
<message><source>Line</source><translation>线条</translation></message>
<message><source>Graph</source><translation>图形</translation></message>
<message><source>Reverse</source><translation>反白</translation></message>
<message><source>Font Style</source><translation>字体样式</translation></message>
<message><source>Bold</source><translation>加粗</translation></message>
<message><source>Italic</source><translation>倾斜</translation></message>
<message><source>Underline</source><translation>下划线</translation></message>
<message><source>Strikeout</source><translation>删除线</translation></message>
<message><source>Group/Ungroup</source><translation>组合/取消组合</translation></message>
<message><source>Lock/Unlock</source><translation>锁定/解锁</translation></message>
<message><source>Align</source><translation>对齐</translation></message>
<message><source>Rotate</source><translation>旋转</translation></message>
<message><source>Layer</source><translation>图层</translation></message>
<message><source>Left Align</source><translation>左对齐</translation></message>
<message><source>Right Align</source><translation>右对齐</translation></message>
<message><source>Top Align</source><translation>顶端对齐</translation></message>
<message><source>Bottom Align</source><translation>底端对齐</translation></message>
<message><source>Horizontal Align</source><translation>水平居中</translation></message>
<message><source>Vertical Align</source><translation>垂直居中</translation></message>
<message><source>Horizontal Equal</source><translation>水平等间距</translation></message>
<message><source>Vertical Equal</source><translation>垂直等间距</translation></message>
<message><source>Rotate Left</source><translation>向左旋转</translation></message>
<message><source>Rotate 180</source><translation>旋转180°</translation></message>
<message><source>Rotate Right</source><translation>向右旋转</translation></message>
<message><source>Move To Front</source><translation>上移一层</translation></message>
<message><source>Move To Next</source><translation>下移一层</translation></message>
<message><source>Move To Top</source><translation>置于顶层</translation></message>
<message><source>Move To Bottom</source><translation>置于底层</translation></message>
<message><source>Setting Database</source><translation>设置数据库</translation></message>
<message><source>Refresh</source><translation>刷新</translation></message>
<message><source>Previous</source><translation>上一条</translation></message>
<message><source>Next</source><translation>下一条</translation></message>
<message><source>First</source><translation>第一条</translation></message>
<message><source>Last</source><translation>最后一条</translation></message>
<message><source>Zoom In</source><translation>放大</translation></message>
<message><source>Zoom Out</source><translation>缩小</translation></message>
<message><source>Fit</source><translation>适应窗口</translation></message>
<message><source>Label Rotate</source><translation>标签旋转</translation></message>
<message><source>Use Feedback</source><translation>使用反馈</translation></message>
</context>
<context><name>MainTitleWidget</name>
<message><source>File</source><translation>文件</translation></message>
</context>
<context><name>RichTextDialog</name>
<message><source>Rich Text Editor</source><translation>富文本编辑器</translation></message>
<message><source>Confirm</source><translation>确定</translation></message>
<message><source>Cancel</source><translation>取消</translation></message>
<message><source>The document has been modified. Do you want to save the changes?</source><translation>文档已修改，是否保存更改？</translation></message>
</context>
<context><name>ToolBar</name>
<message><source>New</source><translation>新建</translation></message>
<message><source>Ctrl+N</source><translation>Ctrl+N</translation></message>
<message><source>Open</source><translation>打开</translation></message>
<message><source>Ctrl+O</source><translation>Ctrl+O</translation></message>
<message><source>Save</source><translation>保存</translation></message>
<message><source>Ctrl+S</source><translation>Ctrl+S</translation></message>
<message><source>Print</source><translation>打印</translation></message>
<message><source>Ctrl+P</source><translation>Ctrl+P</translation></message>
<message><source>Cut</source><translation>剪切</translation></message>
<message><source>Ctrl+X</source><translation>Ctrl+X</translation></message>
<message><source>Copy</source><translation>复制</translation></message>
<message><source>Ctrl+C</source><translation>Ctrl+C</translation></message>
<message><source>Delete</source><translation>删除</translation></message>
<message><source>Del</source><translation>Del</translation></message>
<message><source>Paste</source><translation>粘贴</translation></message>
<message><source>Ctrl+V</source><translation>Ctrl+V</translation></message>
<message><source>Undo</source><translation>撤销</translation></message>
<message><source>Ctrl+Z</source><translation>Ctrl+Z</translation></message>
<message><source>Redo</source><translation>重做</translation></message>
<message><source>Ctrl+Y</source><translation>Ctrl+Y</translation></message>
<message><source>Label Setup</source><translation>标签设置</translation></message>
<message><source>Label Rotate</source><translation>标签旋转</translation></message>
<message><source>Zoom In</source><translation>放大</translation></message>
<message><source>Ctrl++</source><translation>Ctrl++</translation></message>
<message><source>Zoom Out</source><translation>缩小</translation></message>
<message><source>Ctrl+-</source><translation>Ctrl+-</translation></message>
<message><source>Fit</source><translation>适应窗口</translation></message>
<message><source>Ctrl+Alt+0</source><translation>Ctrl+Alt+0</translation></message>
<message><source>Previous</source><translation>上一条</translation></message>
<message><source>Next</source><translation>下一条</translation></message>
<message><source>First</source><translation>第一条</translation></message>
<message><source>Last</source><translation>最后一条</translation></message>
<message><source>Refresh</source><translation>刷新</translation></message>
<message><source>Database</source><translation>数据库</translation></message>
</context>
<context><name>LeftMenuWidget</name>
<message><source>Text</source><translation>文本</translation></message>
<message><source>Rich Text</source><translation>富文本</translation></message>
<message><source>BarCode</source><translation>条码</translation></message>
<message><source>QRCode</source><translation>二维码</translation></message>
<message><source>Image</source><translation>图片</translation></message>
<message><source>Graph</source><translation>图形</translation></message>
<message><source>Icon</source><translation>图标</translation></message>
<message><source>Reverse</source><translation>反白</translation></message>
<message><source>Rotate</source><translation>旋转</translation></message>
<message><source>Align</source><translation>对齐</translation></message>
<message><source>Layer</source><translation>图层</translation></message>
</context>
<context><name>FootWidget</name>
<message><source>Label:No New Label</source><translation>标签：未新建标签</translation></message>
<message><source>Database:No</source><translation>数据库：无</translation></message>
<message><source>Location:0mm 0mm</source><translation>位置：0mm 0mm</translation></message>
<message><source>Printer driver not loaded</source><translation>未加载打印机驱动</translation></message>
<message><source>Database:</source><translation>数据库：</translation></message>
</context>
<context><name>NewFileBuild</name>
<message><source>Template</source><translation>模板</translation></message>
<message><source>My Cloud</source><translation>我的云</translation></message>
<message><source>Label Preview</source><translation>标签预览</translation></message>
<message><source>Printer default output mode</source><translation>打印机默认输出模式</translation></message>
<message><source>Setting</source><translation>设置</translation></message>
<message><source>Label size (mm)</source><translation>标签尺寸(mm)</translation></message>
<message><source>Open More Settings</source><translation>开启更多设置</translation></message>
<message><source>Distance Adjustment</source><translation>距离调整</translation></message>
<message><source>Width</source><translation>宽度</translation></message>
<message><source>Height</source><translation>高度</translation></message>
<message><source>Columns</source><translation>列数</translation></message>
<message><source>Column Offset</source><translation>列间距</translation></message>
<message><source>Up Down</source><translation>上下</translation></message>
<message><source>Left Right</source><translation>左右</translation></message>
<message><source>Shape</source><translation>形状</translation></message>
<message><source>Row Offset</source><translation>行间距</translation></message>
<message><source>Rows</source><translation>行数</translation></message>
<message><source>New</source><translation>新建</translation></message>
<message><source>Cancel</source><translation>取消</translation></message>
</context>
<context><name>NewFileTitle</name>
<message><source>New</source><translation>新建</translation></message>
</context>
<context><name>MySearchBar</name>
<message><source>Search</source><translation>搜索</translation></message>
</context>
<context><name>MyCloudWidget</name>
<message><source>Stay tuned, not yet open</source><translation>敬请期待，暂未开放</translation></message>
</context>
<context><name>LabelSizeSet</name>
<message><source>Label Setup</source><translation>标签设置</translation></message>
<message><source>Printer default output mode</source><translation>打印机默认输出模式</translation></message>
<message><source>Setting</source><translation>设置</translation></message>
<message><source>Label Size (mm)</source><translation>标签尺寸(mm)</translation></message>
<message><source>Open More Settings</source><translation>开启更多设置</translation></message>
<message><source>Width</source><translation>宽度</translation></message>
<message><source>Height</source><translation>高度</translation></message>
<message><source>Columns</source><translation>列数</translation></message>
<message><source>Column Offset</source><translation>列间距</translation></message>
<message><source>Distance Adjustment</source><translation>距离调整</translation></message>
<message><source>Up Down</source><translation>上下</translation></message>
<message><source>Left Right</source><translation>左右</translation></message>
<message><source>Save Setting</source><translation>保存设置</translation></message>
<message><source>Shape</source><translation>形状</translation></message>
</context>
<context><name>LabelStockForm</name>
<message><source>Rectangle</source><translation>矩形</translation></message>
<message><source>Round Rect</source><translation>圆角矩形</translation></message>
<message><source>Ellipse</source><translation>椭圆</translation></message>
<message><source>Printer driver not loaded</source><translation>未加载打印机驱动</translation></message>
</context>
<context><name>LXPromptName</name>
<message><source>Default</source><translation>默认</translation></message>
<message><source>Keyboard Input</source><translation>键盘输入</translation></message>
</context>
<context><name>LXTypeButton</name>
<message><source>Incremental</source><translation>递增</translation></message>
<message><source>Reduction</source><translation>递减</translation></message>
</context>
<context><name>ContentWidget</name>
<message><source>Add Field</source><translation>添加字段</translation></message>
</context>
<context><name>ImageContent</name>
<message><source>Embed into document</source><translation>嵌入文档</translation></message>
<message><source>Save to file</source><translation>保存到文件</translation></message>
<message><source>Open</source><translation>打开</translation></message>
</context>
<context><name>LocationSize</name>
<message><source>X</source><translation>X</translation></message>
<message><source>Y</source><translation>Y</translation></message>
<message><source>Width</source><translation>宽度</translation></message>
<message><source>Height</source><translation>高度</translation></message>
</context>
<context><name>LXTypeButtonFactory</name>
<message><source>Type</source><translation>类型</translation></message>
</context>
<context><name>LXAligmentFactory</name>
<message><source>Align Mode</source><translation>对齐方式</translation></message>
</context>
<context><name>LXPromptNameFactory</name>
<message><source>Align Mode</source><translation>对齐方式</translation></message>
</context>
<context><name>LXComboboxFactory</name>
<message><source>Align Mode</source><translation>对齐方式</translation></message>
</context>
<context><name>LXDoubleSpinBoxFactory</name>
<message><source>Align Mode</source><translation>对齐方式</translation></message>
</context>
<context><name>LXLineEditFactory</name>
<message><source>Align Mode</source><translation>对齐方式</translation></message>
</context>
<context><name>LXCheckBoxFactory</name>
<message><source>Align Mode</source><translation>对齐方式</translation></message>
</context>
<context><name>ContentWidgetFactory</name>
<message><source>Align Mode</source><translation>对齐方式</translation></message>
</context>
<context><name>ImageContenFactory</name>
<message><source>Align Mode</source><translation>对齐方式</translation></message>
</context>
<context><name>RichTextContentFactory</name>
<message><source>Align Mode</source><translation>对齐方式</translation></message>
</context>
<context>
    <name>DataBaseManagement</name>
    <message><source>Database</source><translation>数据库</translation></message>
    <message><source>Import</source><translation>导入</translation></message>
    <message><source>Select File</source><translation>选择文件</translation></message>
    <message><source>Path：</source><translation>路径：</translation></message>
    <message><source>Delete Data</source><translation>删除数据</translation></message>
    <message><source>Check File</source><translation>查看文件</translation></message>
    <message><source>Setting</source><translation>设置</translation></message>
    <message><source>The first line contains the field name</source><translation>首行包含字段名</translation></message>
    <message><source>Character Segmentation</source><translation>字符分隔</translation></message>
    <message><source>Comma</source><translation>逗号</translation></message>
    <message><source>Tab</source><translation>制表符</translation></message>
    <message><source>User Defined</source><translation>自定义</translation></message>
    <message><source>Confirm</source><translation>确定</translation></message>
    <message><source>Cancel</source><translation>取消</translation></message>
    <message><source>Help</source><translation>帮助</translation></message>
</context>
<context>
    <name>DataManager</name>
    <message><source>No</source><translation>无</translation></message>
    <message><source>Open Database</source><translation>打开数据库</translation></message>
    <message><source>The data file could not be read.</source><translation>无法读取数据文件。</translation></message>
    <message><source>The file is not a workbook that can be read.</source><translation>该文件不是可读取的工作簿。</translation></message>
</context>
<context>
    <name>updateWidget</name>
    <message><source>Update Prompt</source><translation>更新提示</translation></message>
    <message><source>Update Log：</source><translation>更新日志：</translation></message>
    <message><source>Updating</source><translation>正在更新</translation></message>
    <message><source>Update Now</source><translation>立即更新</translation></message>
    <message><source>Update complete</source><translation>更新完成</translation></message>
    <message><source>Version:</source><translation>版本：</translation></message>
    <message><source>Current Version:</source><translation>当前版本：</translation></message>
    <message><source>Your TESSMOR Label is the latest version!</source><translation>您的TESSMOR Label已是最新版本！</translation></message>
    <message><source>Update error, please contact customer service!</source><translation>更新出错，请联系客服！</translation></message>
    <message><source>Open file failed!</source><translation>打开文件失败！</translation></message>
    <message><source>Are you sure you want to exit the update?</source><translation>确定要退出更新吗？</translation></message>
    <message><source>The update package is not signed, so it was not installed!</source><translation>更新包没有签名，未安装！</translation></message>
    <message><source>The key that checks update packages is missing, so the update was not installed!</source><translation>缺少校验更新包的密钥，未安装更新！</translation></message>
    <message><source>The update package's signature is not valid, so it was not installed!</source><translation>更新包的签名无效，未安装！</translation></message>
    <message><source>The installer could not be started!</source><translation>无法启动安装程序！</translation></message>
</context>
<context>
    <name>FeedBackWidget</name>
    <message><source>Dialog</source><translation>对话框</translation></message>
    <message><source>Use Feedback</source><translation>使用反馈</translation></message>
    <message><source>   Please write down your comments or suggestions:</source><translation>   请写下您的意见或建议：</translation></message>
    <message><source>   Please enter your contact information:</source><translation>   请输入您的联系方式：</translation></message>
    <message><source>Confirm Submit</source><translation>确认提交</translation></message>
    <message><source>TESSMOR Label team will take it seriously!</source><translation>TESSMOR Label团队会认真对待！</translation></message>
    <message><source>TESSMOR Label team will definitely respond!</source><translation>TESSMOR Label团队一定会回复！</translation></message>
    <message><source>Please input your opinion or suggestion!</source><translation>请输入您的意见或建议！</translation></message>
    <message><source>Please enter your contact information!</source><translation>请输入您的联系方式！</translation></message>
    <message><source>Failed to submit, please check the network and resubmit!</source><translation>提交失败，请检查网络后重新提交！</translation></message>
    <message><source>Submit successfully!</source><translation>提交成功！</translation></message>
    <message><source>Submit fail,error code is:</source><translation>提交失败，错误代码：</translation></message>
    <message><source>,Please submit again!</source><translation>，请重新提交！</translation></message>
</context>
<context>
    <name>ABoutWidget</name>
    <message><source>Dialog</source><translation>对话框</translation></message>
    <message><source>About TESSMOR Label</source><translation>关于TESSMOR Label</translation></message>
    <message><source>TESSMOR Label %1</source><translation>TESSMOR Label %1</translation></message>
    <message><source>TESSMOR Technology Co., Ltd.</source><translation>泰斯莫科技有限公司</translation></message>
</context>
<context>
    <name>OptionsDialog</name>
    <message><source>Dialog</source><translation>对话框</translation></message>
    <message><source>Option</source><translation>选项</translation></message>
    <message><source>Language:</source><translation>语言：</translation></message>
    <message><source>Unit:</source><translation>单位：</translation></message>
    <message><source>Background Color:</source><translation>背景颜色：</translation></message>
    <message><source>Skin:</source><translation>皮肤：</translation></message>
    <message><source>Default Save Path:</source><translation>默认保存路径：</translation></message>
    <message><source>Chinese</source><translation>中文</translation></message>
    <message><source>English</source><translation>English</translation></message>
    <message><source>Save</source><translation>保存</translation></message>
</context>
<context><name>GraphicsScene</name>
<message><source>The object is already at the top level!</source><translation>对象已在最顶层！</translation></message>
<message><source>The object is already at the bottom level!</source><translation>对象已在最底层！</translation></message>
</context>
<context>
    <name>LoadRichTextJS</name>
    <message><source>Default Font</source><translation>默认字体</translation></message>
    <message><source>Font</source><translation>字体</translation></message>
    <message><source>Font Size</source><translation>字号</translation></message>
    <message><source>Bold</source><translation>加粗</translation></message>
    <message><source>Italic</source><translation>倾斜</translation></message>
    <message><source>Underline</source><translation>下划线</translation></message>
    <message><source>Strikethrough</source><translation>删除线</translation></message>
    <message><source>Text Color</source><translation>文字颜色</translation></message>
    <message><source>Background Color</source><translation>背景颜色</translation></message>
    <message><source>Alignment</source><translation>对齐方式</translation></message>
    <message><source>Numbered List</source><translation>编号列表</translation></message>
    <message><source>Bulleted List</source><translation>项目符号列表</translation></message>
    <message><source>Clear Formatting</source><translation>清除格式</translation></message>
</context>
<context>
    <name>LoadTemplateJS</name>
    <message><source>The template could not be downloaded.</source><translation>无法下载该模板。</translation></message>
    <message><source>The template is not a label file!</source><translation>该模板不是标签文件！</translation></message>
</context>
<context><name>PrintManagement</name>
<message><source>Print Preview</source><translation>打印预览</translation></message>
<message><source>Printer</source><translation>打印机</translation></message>
<message><source>Interface:USB1</source><translation>接口：USB1</translation></message>
<message><source>Property</source><translation>属性</translation></message>
<message><source>Setting</source><translation>设置</translation></message>
<message><source>Number</source><translation>打印数量</translation></message>
<message><source>Repeat</source><translation>重复份数</translation></message>
<message><source>Update variable data after printing</source><translation>打印后更新可变数据</translation></message>
<message><source>Advanced Setup</source><translation>高级设置</translation></message>
<message><source>Print</source><translation>打印</translation></message>
<message><source>Help</source><translation>帮助</translation></message>
<message><source>Close</source><translation>关闭</translation></message>
<message><source>File Name: Label Preview A1</source><translation>文件名：标签预览 A1</translation></message>
<message><source>Size 40 * 30</source><translation>尺寸 40 * 30</translation></message>
<message><source>Label Size: </source><translation>标签尺寸：</translation></message>
<message><source>More Pages</source><translation>多页</translation></message>
<message><source>Zoom In</source><translation>放大</translation></message>
<message><source>Zoom Out</source><translation>缩小</translation></message>
<message><source>Fit</source><translation>适应窗口</translation></message>
<message><source>First</source><translation>首条</translation></message>
<message><source>Previous</source><translation>上一条</translation></message>
<message><source>Next</source><translation>下一条</translation></message>
<message><source>Last</source><translation>末条</translation></message>
<message><source>Printer driver not loaded</source><translation>未加载打印机驱动</translation></message>
<message><source>Total</source><translation>共</translation></message>
<message><source>Page</source><translation>页</translation></message>
</context>
<context><name>PrinterProperties</name>
<message><source>Printer Properties</source><translation>打印机属性</translation></message>
<message><source>Printer: %1</source><translation>打印机：%1</translation></message>
<message><source>Confirm</source><translation>确定</translation></message>
<message><source>Cancel</source><translation>取消</translation></message>
</context>
<context><name>CupsQueue</name>
<message><source>The printer &quot;%1&quot; is not installed.</source><translation>打印机“%1”未安装。</translation></message>
<message><source>The printer &quot;%1&quot; does not accept jobs.</source><translation>打印机“%1”不接受打印任务。</translation></message>
<message><source>The printer &quot;%1&quot; is stopped.</source><translation>打印机“%1”已停止。</translation></message>
<message><source>The printer &quot;%1&quot; refused the job: %2</source><translation>打印机“%1”拒绝了打印任务：%2</translation></message>
</context>
<context><name>ItemManager</name>
<message><source>Type</source><translation>类型</translation></message>
<message><source>Width</source><translation>线宽</translation></message>
<message><source>Fill</source><translation>填充</translation></message>
<message><source>Repeat</source><translation>重复</translation></message>
<message><source>Interval</source><translation>间隔</translation></message>
<message><source>Preview</source><translation>预览</translation></message>
<message><source>Keyboard Input</source><translation>键盘输入</translation></message>
<message><source>Prompt Name</source><translation>提示名称</translation></message>
<message><source>Memory</source><translation>记忆</translation></message>
<message><source>Format</source><translation>格式</translation></message>
<message><source>Year Offset</source><translation>年偏移</translation></message>
<message><source>Month Offset</source><translation>月偏移</translation></message>
<message><source>Day Offset</source><translation>日偏移</translation></message>
<message><source>Hour Offset</source><translation>时偏移</translation></message>
<message><source>Minute Offset</source><translation>分偏移</translation></message>
<message><source>Second Offset</source><translation>秒偏移</translation></message>
<message><source>Font</source><translation>字体</translation></message>
<message><source>Browse</source><translation>浏览</translation></message>
<message><source>Font Size</source><translation>字号</translation></message>
<message><source>Font Style</source><translation>字形</translation></message>
<message><source>BarCode</source><translation>条形码</translation></message>
<message><source>QRCode</source><translation>二维码</translation></message>
<message><source>Align</source><translation>对齐</translation></message>
<message><source>Mark Content</source><translation>掩码内容</translation></message>
<message><source>Mark Characters</source><translation>掩码字符</translation></message>
<message><source>Additional Code</source><translation>附加码</translation></message>
<message><source>Article Landing</source><translation>隐藏落地</translation></message>
<message><source>Additional Type</source><translation>附加类型</translation></message>
<message><source>Text</source><translation>文本</translation></message>
<message><source>Radius</source><translation>圆角</translation></message>
<message><source>Mirror Black</source><translation>镜像反白</translation></message>
<message><source>Word Spacing</source><translation>字间距</translation></message>
<message><source>Line Spacing</source><translation>行间距</translation></message>
<message><source>Position</source><translation>位置</translation></message>
<message><source>Rotate</source><translation>旋转</translation></message>
<message><source>Location</source><translation>旋转中心</translation></message>
<message><source>Position Size</source><translation>位置尺寸</translation></message>
<message><source>Rich Text</source><translation>富文本</translation></message>
<message><source>No</source><translation>无</translation></message>
<message><source>Solid</source><translation>实心</translation></message>
<message><source>Constant</source><translation>固定内容</translation></message>
<message><source>Database</source><translation>数据库</translation></message>
<message><source>Serial</source><translation>序列号</translation></message>
<message><source>Date</source><translation>日期</translation></message>
<message><source>Time</source><translation>时间</translation></message>
<message><source>Two Additional Codes</source><translation>两位附加码</translation></message>
<message><source>Below The BarCode</source><translation>条码下方</translation></message>
<message><source>Above The BarCode</source><translation>条码上方</translation></message>
</context>
<context><name>ItemProWidget</name>
<message><source>Rich Text</source><translation>富文本</translation></message>
<message><source>Image</source><translation>图片</translation></message>
<message><source>Style</source><translation>样式</translation></message>
<message><source>Content</source><translation>内容</translation></message>
<message><source>BarCode</source><translation>条形码</translation></message>
<message><source>Font Style</source><translation>字体样式</translation></message>
<message><source>Position Size</source><translation>位置尺寸</translation></message>
</context>
</TS>
